#pragma once
// AdMob rewarded interstitials: on the first frame after the ad closes exactly one of the two
// pending callbacks runs — completed when the reward was reported, failed otherwise — and failed
// also runs on the frame after a request that found no ad. One per run.

#include <functional>

#include "game/ads/orvanta.hpp"

namespace engine {
class Engine;
}

class AdmobRVInter {
 public:
  using Callback = std::function<void()>;

  explicit AdmobRVInter(engine::Engine& engine) : engine_(engine) {}
  static AdmobRVInter& Instance();

  bool showAdmobRVInter(Orvanta::Placeholders placeHolderName, Callback rewardedAdCompleted,
                        Callback rewardedFailedCallback);
  void loadRVInter();

 private:
  // The pending callbacks stay stored after running; a run is due only when marked.
  void serve_next_frame(bool rewarded);

  engine::Engine& engine_;
  Callback completed_;
  Callback failed_;
  bool rewarded_ = false;
};
