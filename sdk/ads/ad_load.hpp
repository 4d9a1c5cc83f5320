#pragma once
// One load request of a simulated unit: it takes the network's latency, then fills or fails as
// the device says, and its answers come on a later frame.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace sdk {

class MainThreadQueue;

struct AdLoadCallbacks {
  // The mediated network that filled it ("AppLovin", "AdMob", or the profile's "ad_source").
  std::function<void(const std::string& ad_source)> loaded{};
  std::function<void(const std::string& reason)> failed{};
};

// After the network's latency, `settle` hears why the load found no ad, or nothing when it filled;
// it is dropped when `alive` has expired by then. Failures are logged with `unit` as the label.
void settle_load_later(engine::Engine& engine, MainThreadQueue& answers, const std::string& network,
                       const std::string& unit, std::weak_ptr<bool> alive,
                       std::function<void(const std::optional<std::string>& failure)> settle);

}  // namespace sdk
