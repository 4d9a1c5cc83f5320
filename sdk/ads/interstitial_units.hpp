#pragma once
// The full-screen units of the two simulated networks: AdMob's interstitial and rewarded
// interstitial, MAX's interstitial and its second (double-ad) unit. One set per run; answers come
// through the services' main-thread queue.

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
  InterstitialAdUnit admob_rewarded_interstitial;

  // The unit whose ad covers the screen now, if any.
  InterstitialAdUnit* showing();
};

}  // namespace sdk
