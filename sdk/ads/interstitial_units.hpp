#pragma once
// The interstitial units of the two simulated networks: AdMob's, MAX's and MAX's second
// (double-ad) unit. One set per run; answers come through the services' main-thread queue.

#include "sdk/ads/interstitial_ad_unit.hpp"

namespace engine {
class Engine;
}

namespace sdk {

class InterstitialUnits {
 public:
  explicit InterstitialUnits(engine::Engine& engine);

  InterstitialAdUnit admob;
  InterstitialAdUnit max;
  InterstitialAdUnit max_double;

  // The unit whose ad covers the screen now, if any.
  InterstitialAdUnit* showing();
};

}  // namespace sdk
