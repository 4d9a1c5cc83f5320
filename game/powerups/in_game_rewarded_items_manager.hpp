/*
 * Declares a component that listens for the treasure cart while it is shown and keeps the drawn
 * reward as one index, which picks both the icon and the video to request.
 */
#pragma once
// The treasure box's offer: one random power-up (compass, magnifier or time) for a rewarded video.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/run_scoped.hpp"

class InGameRewardedItemsManager : public engine::Component {
 public:
  // The first instance created holds this until it is destroyed. The static video callbacks reach
  // the offer through it and must allow for null.
  static inline RunScoped<InGameRewardedItemsManager*> instance;

  engine::Ref<engine::GameObject> ItemPickablePanel;
  engine::Ref<engine::ui::Image> icon_Image;
  engine::Ref<engine::ui::Button> collectionButton;
  // Index 0 compass, 1 magnifier, 2 time power-up.
  std::vector<std::string> iconSprites{"emoji_compass", "emoji_magnifier", "emoji_hourglass"};
  int RandomReward = 0;

  void SetTreasureboxRewardedPanel();
  void OnRewardedButton_Click();
  void showRewardedVideoCompass();
  void showRewardedVideoMagnifier();
  void showRewardedVideoTimer();
  static void onVideoSucceedCallBackCompass();
  static void onVideoSucceedCallBackMagnifier();
  static void onVideoSucceedCallBackTimer();
  void NoThanksButton();

 protected:
  void on_created() override;
  void on_shown() override;
  void on_hidden() override;
  void on_destroyed() override;

 private:
  // Set in on_shown and handed back in on_hidden to remove the cart listener.
  engine::Event<>::Id listener_ = 0;
};
