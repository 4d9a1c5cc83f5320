#pragma once
// The two simulated ad networks of the device ("admob" and "max") as one service of the run.
// A network must be started before it serves; starting takes its "start_seconds" from the
// profile and is reported on a later frame. Each network has its rewarded-video and app-open
// units here and its interstitial units in `InterstitialUnits`; answers reach the game on later
// frames through the services' main-thread queue.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "sdk/ads/app_open_ad_unit.hpp"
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

  // A second start while one runs or after it finished only adds its notification.
  void start(const std::string& network, std::function<void()> started);
  bool started(const std::string& network) const;

  // Null for a network the device does not have.
  RewardedAdUnit* rewarded(const std::string& network);
  AppOpenAdUnit* app_open(const std::string& network);
  // The full-screen ad of any format but app-open that covers the screen now, if any.
  ShownAd* showing();
  AppOpenAdUnit* showing_app_open();
  // { "admob": { "started": true, "rewarded": {...}, "interstitial": {...}, "app_open": {...}, ... },
  //   "max": { ... } }
  nlohmann::json describe() const;

 private:
  struct Start {
    bool begun = false;
    bool done = false;
  };
  Start* start_of(const std::string& network);

  engine::Engine& engine_;
  MainThreadQueue answers_;
  RewardedAdUnit admob_rewarded_;
  RewardedAdUnit max_rewarded_;
  AppOpenAdUnit admob_open_;
  AppOpenAdUnit max_open_;
  Start admob_start_;
  Start max_start_;
};

}  // namespace sdk
