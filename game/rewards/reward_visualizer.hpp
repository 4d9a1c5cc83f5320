#pragma once
// The reward scene "Reward Demo": the chest handed over in ChestStore_DataAsset bobs on screen;
// each tap reveals and pays its next reward, then an overview shows everything it held, and the
// tap after that unloads the scene.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/rewards/chests.hpp"

class RewardVisualizer : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> chestImage;
  // The chest picture's shade by chest id, as the slots show it.
  std::vector<engine::Color> chestTints;
  engine::Ref<engine::ui::Image> rewardImage;
  engine::Ref<engine::ui::RectTransform> rewardShowPos;
  engine::Ref<engine::ui::Text> rewardName, rewardDescription, rewardQuantity, remainingText;
  // What a tap does next: open, or close once the overview is up.
  engine::Ref<engine::ui::Text> hintText;
  engine::Ref<engine::GameObject> nameBackground, descriptionBackground, quantityBackground;
  // Where the overview lays out one small picture per reward, four to a row.
  engine::Ref<engine::GameObject> overview;
  engine::Ref<engine::ui::RectTransform> chestFinalPos, chestGlow;
  // Makes the overview's picture of one reward.
  std::function<void(engine::GameObject& overview, const Reward& reward)> overviewCell;

  // A tap anywhere on the scene.
  void Tap();

  int remaining() const { return remaining_; }

 protected:
  void on_first_frame() override;

 private:
  engine::Routine reveal();
  engine::Routine show_overview();
  void show_remaining();

  std::shared_ptr<const Chest> chest_;
  int remaining_ = 0;
  std::size_t next_ = 0;
  bool busy_ = false;
  bool overview_shown_ = false;
  engine::Vec2 reward_start_{};
};
