#pragma once
// The daily shop: a free first slot once a day and priced slots that each offer one reward kind
// for coins. The offers are drawn anew every calendar day or after a rewarded video, and each
// slot can be taken once per draw.
//
// Stored per slot p: "Order" + p (the kind shown), "Claimed" + p (1 once taken in this draw), and
// "CanInitializeDatafor_Shop_Manager" (1 once a draw exists). The drawn quantities are kept in
// the reward definitions only: after a restart each slot offers its definition's configured
// quantity until the next draw.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/run_scoped.hpp"
#include "game/rewards/shop_rewards.hpp"

class SparkleBurst;

class Shop_Manager : public engine::Component {
 public:
  static inline RunScoped<Shop_Manager*> instance;

  // A slot button's face: its picture and tint.
  struct ButtonLook {
    std::string sprite;
    engine::Color color;
  };
  // A slot's button with its two faces: what it costs while it can be taken, a tick once taken.
  struct ShopButton {
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> face;
    engine::Ref<engine::GameObject> buyFace, takenFace;
  };

  ButtonLook FreeButtonSprite, NormalButtonSprite, ClaimedButtonSprite;
  std::vector<ShopButton> shopButtons;
  // One picture per slot; their number is the number of slots.
  std::vector<engine::Ref<engine::ui::Image>> PowerupImages;
  std::vector<std::string> PowerupSprites;
  std::vector<engine::Ref<engine::ui::Text>> PriceText;
  // Each amount label sits in a group of its own that hides once its slot is taken.
  std::vector<engine::Ref<engine::ui::Text>> ItemCountText;
  std::vector<engine::Ref<SparkleBurst>> Particles;
  std::vector<int> Order;
  std::vector<RewardData> _rewardData = standard_shop_rewards();
  // Where each kind's images fly when it is taken (index = kind), and what shows the new counts
  // once they land. The counts themselves are paid at the press.
  std::vector<engine::Ref<engine::ui::RectTransform>> rewardTargets;
  std::function<void()> rewardsLanded;

  void ResetShop();
  // The button that draws new offers for a rewarded video.
  void WatchAdtoResetShop();
  void PressForReward(int slot);
  void AssignValues();
  void Check_Claimed();
  void DeActiveCountText(int slot);

  // The number of slots the shop can fill: one per picture, as far as kinds and pictures reach.
  int slot_count() const;

 protected:
  void on_created() override;
  void on_shown() override;
  void on_destroyed() override;

 private:
  bool stored_offers_readable() const;
  void set_slot_taken(int slot, bool taken);
  void fly_reward(int slot, int kind, int images);
  static void refresh_marker();
};
