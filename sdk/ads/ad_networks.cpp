/*
 * Owns the rewarded and app-open units of two networks together with the queue they answer
 * through, and finds them by network name. Starting a network only sets flags and posts a
 * notification; nothing here stops a unit from being used before that. Interstitial units live in
 * another service, which is consulted when looking for a visible ad or describing the state.
 */
#include "sdk/ads/ad_networks.hpp"

#include "engine/core/engine.hpp"
#include "sdk/ads/interstitial_units.hpp"
#include "engine/core/log.hpp"
#include "sdk/ads/ad_network_settings.hpp"

namespace sdk {

namespace {
constexpr double default_start_seconds = 0.3;

}  // namespace

// The units are handed a reference to answers_, so it has to stay declared before them: it is then
// built first and destroyed last.
AdNetworks::AdNetworks(engine::Engine& engine)
    : engine_(engine),
      answers_(engine),
      admob_rewarded_(engine, "admob", answers_),
      max_rewarded_(engine, "max", answers_),
      admob_open_(engine, "admob", answers_),
      max_open_(engine, "max", answers_) {}

// The one place that maps a name to its mutable start flags; an unknown name gives null, and
// start() then returns without ever calling its callback.
AdNetworks::Start* AdNetworks::start_of(const std::string& network) {
  if (network == "admob") return &admob_start_;
  if (network == "max") return &max_start_;
  return nullptr;
}

void AdNetworks::start(const std::string& network, std::function<void()> started) {
  Start* state = start_of(network);
  if (!state) return;
  // Read before begun is set, so just the first request logs the start. Each request posts its own
  // answer: with a 0.3 s start time, calls at 0 s and 0.2 s are answered at about 0.3 s and 0.5 s.
  // Once done, the delay is 0, but the callback still goes through the queue.
  const bool first = !state->begun;
  state->begun = true;
  // A network starts offline as well; it is the loads that then fail.
  answers_.post_after(state->done ? 0 : ad_network_number(engine_, network, "start_seconds", default_start_seconds), [state, network, first, started] {
    if (first) engine::log::info("Ad network " + network + ": started");
    // Set before the callback, so started() already returns true inside it.
    state->done = true;
    if (started) started();
  });
}

bool AdNetworks::started(const std::string& network) const {
  if (network == "admob") return admob_start_.done;
  if (network == "max") return max_start_.done;
  return false;
}

RewardedAdUnit* AdNetworks::rewarded(const std::string& network) {
  if (network == "admob") return &admob_rewarded_;
  if (network == "max") return &max_rewarded_;
  return nullptr;
}

AppOpenAdUnit* AdNetworks::app_open(const std::string& network) {
  if (network == "admob") return &admob_open_;
  if (network == "max") return &max_open_;
  return nullptr;
}

ShownAd* AdNetworks::showing() {
  // Rewarded units are checked first, admob before max, and interstitials only when neither is
  // showing.
  for (RewardedAdUnit* unit : {&admob_rewarded_, &max_rewarded_})
    if (unit->showing()) return unit;
  return engine_.service<InterstitialUnits>().showing();
}

AppOpenAdUnit* AdNetworks::showing_app_open() {
  for (AppOpenAdUnit* unit : {&admob_open_, &max_open_})
    if (unit->showing()) return unit;
  return nullptr;
}

nlohmann::json AdNetworks::describe() const {
  const auto& units = engine_.service<InterstitialUnits>();
  return {{"admob",
           {{"started", admob_start_.done},
            {"rewarded", admob_rewarded_.describe()},
            {"interstitial", units.admob.describe()},
            {"rewarded_interstitial", units.admob_rewarded_interstitial.describe()},
            {"app_open", admob_open_.describe()}}},
          {"max",
           {{"started", max_start_.done},
            {"rewarded", max_rewarded_.describe()},
            {"interstitial", units.max.describe()},
            {"double_interstitial", units.max_double.describe()},
            {"app_open", max_open_.describe()}}}};
}

}  // namespace sdk
