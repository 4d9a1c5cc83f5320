#pragma once
// AdMob rewarded interstitials: one load at a time, and every close or failure to open followed by
// a reload after the back-off. On the first frame after the ad closes exactly one of the two
// pending callbacks runs — completed when the reward was reported, failed otherwise — and failed
// also runs on the frame after a failure to open and after a request that found no ad. One per run.

#include <functional>
#include <string>

#include "game/ads/load_back_off.hpp"
#include "game/ads/orvanta.hpp"

namespace engine {
class Engine;
}
namespace sdk {
class InterstitialAdUnit;
}

class AdmobRVInter {
 public:
  using Callback = std::function<void()>;

  explicit AdmobRVInter(engine::Engine& engine) : engine_(engine) {}
  static AdmobRVInter& Instance();

  bool showAdmobRVInter(Orvanta::Placeholders placeHolderName, Callback rewardedAdCompleted,
                        Callback rewardedFailedCallback);
  void loadAdmobRVInter();
  // The reload after a close or a failure: it waits for the back-off first.
  void invokeLoadAd();
  bool isRewardedIntertitialAvailable() const;

  void log(const std::string& msg);

  bool CurrentlyTheAdIsBeingLoaded = false;
  bool adRewarded = false;
  bool adCompleted = false, adFailed = false, invokeLoadCall = false;
  Callback rvCompletedCallBack, rvFailedCallBack;
  LoadBackOff backOff;

 private:
  sdk::InterstitialAdUnit& unit();
  void RegisterEventHandlers(sdk::InterstitialAdUnit& ad);
  // The pending callbacks stay stored after running; a run is due only when marked.
  void serve_next_frame();

  engine::Engine& engine_;
};
