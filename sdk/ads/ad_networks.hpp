#pragma once
// The two simulated ad networks of the device ("admob" and "max") as one service of the run.
// Each has its rewarded-video unit here and its interstitial units in `InterstitialUnits`; answers
// reach the game on later frames through the services' main-thread queue.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "sdk/ads/rewarded_ad_unit.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace engine {
class Engine;
}

namespace sdk {

class ShownAd;

class AdNetworks {
 public:
  explicit AdNetworks(engine::Engine& engine);

  // Null for a network the device does not have.
  RewardedAdUnit* rewarded(const std::string& network);
  // The full-screen ad of any format that covers the screen now, if any.
  ShownAd* showing();
  // { "admob": { "rewarded": {...}, "interstitial": {...}, ... }, "max": { ... } }
  nlohmann::json describe() const;

 private:
  engine::Engine& engine_;
  MainThreadQueue answers_;
  RewardedAdUnit admob_rewarded_;
  RewardedAdUnit max_rewarded_;
};

}  // namespace sdk
