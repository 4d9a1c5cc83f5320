/*
 * Sets up four interstitial units that post to one answer queue and finds the one on screen. The
 * two MAX units share the "max" profile section and differ only in label.
 */
#include "sdk/ads/interstitial_units.hpp"

#include "engine/core/engine.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {

InterstitialUnits::InterstitialUnits(engine::Engine& engine)
    : admob(engine, "admob", "interstitial", engine.service<MainThreadQueue>()),
      max(engine, "max", "interstitial", engine.service<MainThreadQueue>()),
      max_double(engine, "max", "double interstitial", engine.service<MainThreadQueue>()),
      admob_rewarded_interstitial(engine, "admob", "rewarded interstitial",
                                  engine.service<MainThreadQueue>()) {}

// Returns the first unit in Showing, or null when none is.
InterstitialAdUnit* InterstitialUnits::showing() {
  for (InterstitialAdUnit* unit : {&admob, &max, &max_double, &admob_rewarded_interstitial})
    if (unit->state() == InterstitialAdUnit::State::Showing) return unit;
  return nullptr;
}

}  // namespace sdk
