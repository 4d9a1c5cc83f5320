#pragma once
// One mission row of the missions panel: the description, a claim button while the mission is
// completed and unclaimed, a go button while it is not completed, the claimed mark and its
// progress bar.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/rewards/coins_animation_for_store.hpp"
#include "game/rewards/daily_missions.hpp"

class DailyRewardManager;

class DailyTaskDefinerSc : public engine::Component {
 public:
  DailyRewardManager* dailyRewardManager = nullptr;
  int DefinerNumber = 0;
  CustomType taskType = CustomType::Compass;
  engine::Ref<CoinsAnimationForStore> hatanim;

  engine::Ref<engine::ui::Text> description;
  engine::Ref<engine::GameObject> claimButton;
  engine::Ref<engine::GameObject> goButton;
  engine::Ref<engine::GameObject> claimedMark;
  engine::Ref<engine::ui::Image> progressFill;
  engine::Ref<engine::ui::Text> progressText;

  void MewFillBar();
  void GoNow();
  // The row's looks for the mission's stored state.
  void show_state(bool claimed, bool completed, int current, int target);
};
