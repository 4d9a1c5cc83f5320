#pragma once
// Daily missions as gameplay reports to them. The mission bookkeeping comes with the missions
// screen; until then each report is logged by name.

#include <string>

#include "engine/core/component.hpp"
#include "game/core/run_scoped.hpp"

class DailyRewardManager : public engine::Component {
 public:
  static inline RunScoped<DailyRewardManager*> instance;

  void Collect_Item();
  void Hard_Chalange();
  void Special_Chalange();
  void Watch_RewardedAds();
  void Use_Compass();
  void Use_Magnifier();
  void Use_Timer();

 protected:
  void on_created() override { instance = this; }
  void on_destroyed() override {
    if (instance == this) instance = nullptr;
  }
};

// The daily-reward calendar's day timer, started once enough items were found.
namespace daily_rewards {
void StartDayTimer();
}
