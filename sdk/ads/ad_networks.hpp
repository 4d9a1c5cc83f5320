#pragma once
// The two simulated ad networks of the device ("admob" and "max") as one service of the run.
// Each has its rewarded-video unit; answers reach the game on later frames through the
// services' main-thread queue.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "sdk/ads/rewarded_ad_unit.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace engine {
class Engine;
}

namespace sdk {

class AdNetworks {
 public:
  explicit AdNetworks(engine::Engine& engine);

  // Null for a network the device does not have.
  RewardedAdUnit* rewarded(const std::string& network);
  // The unit whose ad covers the screen now, if any.
  RewardedAdUnit* showing();
  // { "admob": { "rewarded": {...} }, "max": { ... } }
  nlohmann::json describe() const;

 private:
  MainThreadQueue answers_;
  RewardedAdUnit admob_rewarded_;
  RewardedAdUnit max_rewarded_;
};

}  // namespace sdk
