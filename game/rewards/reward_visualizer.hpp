#pragma once
// The reward scene "Reward Demo": the chest handed over in ChestStore_DataAsset bobs on screen;
// each tap reveals and pays its next reward, then an overview shows everything it held, and the
// tap after that unloads the scene.

#include <functional>
#include <memory>
#include <string>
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
  // The chest's picture by chest id, closed as the slots show it and open once the first reward
  // is out; a chest id without one keeps the chest's own picture.
  std::vector<std::string> chestPictures, openChestPictures;
  // The small chest beside the count of rewards still inside.
  engine::Ref<engine::ui::Image> remainingIcon;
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
  void show_chest(const std::vector<std::string>& by_kind);

  std::shared_ptr<const Chest> chest_;
  int remaining_ = 0;
  std::size_t next_ = 0;
  bool busy_ = false;
  bool overview_shown_ = false;
  engine::Vec2 reward_start_{};
};
