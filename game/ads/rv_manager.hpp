#pragma once
// Rewarded videos on both networks: the show decision below the facade, the loads the placement
// document asks for, the retry of failed MAX loads, and every network event turned into the
// framework's state, the game's reward callback and analytics. The reward callback runs once, and
// only for an ad whose reward came before its close: for MAX on the close, for AdMob on the first
// frame after it. One per run.

#include <functional>
#include <string>

#include "game/ads/load_back_off.hpp"
#include "game/ads/orvanta.hpp"

namespace engine {
class Engine;
}
namespace sdk {
class RewardedAdUnit;
}

class RVManager {
 public:
  using Callback = std::function<void()>;

  explicit RVManager(engine::Engine& engine) : engine_(engine) {}
  static RVManager& Instance();

  // The ad of the placement's network shows → true; otherwise the failed callback runs at once.
  bool showRewardedVideoAds(Callback rewardedAdCompleted, Callback rewardedFailedCallback);
  // Asks every network the document names for a rewarded ad; no guard: each call asks again.
  void loadRewardedVideoAds();
  void loadAdmobRewardedAds();
  bool isRewardedVideoAdAvailable(Orvanta::Placeholders placeholer, bool loadNewRV);

  // MAX rewarded events.
  void OnRewardedAdLoadedEvent(const std::string& networkName);
  void OnRewardedAdLoadFailedEvent(const std::string& message);
  void OnRewardedAdDisplayedEvent() {}
  void OnRewardedAdHiddenEvent();
  void OnRewardedAdFailedToDisplayEvent(const std::string& message);
  void OnRewardedAdReceivedRewardEvent() { rewardedVideoAdisCompleted = true; }
  void OnAdRevenuePaidEvent(double revenue);
  void onAdClickedEvent();

  void log(const std::string& msg);

  Callback rewardedVideoAdCallbackAction;
  bool rewardedVideoAdisCompleted = false;
  bool rewardedVideoAdClosed = false;
  LoadBackOff backOff;

 private:
  void show_admob(sdk::RewardedAdUnit& unit);
  void show_max(sdk::RewardedAdUnit& unit);
  void on_admob_closed();
  // The frame after an AdMob close settles the reward.
  void serve_admob_close();
  void pay_reward();
  sdk::RewardedAdUnit& admob_unit();
  sdk::RewardedAdUnit& max_unit();

  engine::Engine& engine_;
  std::string max_ad_source_;
};
