/*
 * Queues the delayed answer of a load request, and decides success or failure only when that
 * answer falls due, so a change of connectivity during the wait counts.
 */
#include "sdk/ads/ad_load.hpp"

#include "engine/core/log.hpp"
#include "sdk/ads/ad_network_settings.hpp"
#include "sdk/ads/ad_unit_timing.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {

void settle_load_later(engine::Engine& engine, MainThreadQueue& answers, const std::string& network,
                       const std::string& unit, std::weak_ptr<bool> alive,
                       std::function<void(const std::optional<std::string>& failure)> settle) {
  const double latency = ad_network_number(engine, network, "latency_seconds", default_ad_load_seconds);
  answers.post_after(latency, [&engine, network, unit, alive, settle = std::move(settle)] {
    // Comes before settle is called, since a caller's settle may capture its owner by raw pointer,
    // as the interstitial unit's does.
    if (alive.expired()) return;
    // Reachability and fill are read when the answer comes, as a network decides then.
    const std::optional<std::string> failure = ad_load_failure(engine, network);
    if (failure) engine::log::info("Ad network " + network + ": " + unit + " load failed: " + *failure);
    settle(failure);
  });
}

}  // namespace sdk
