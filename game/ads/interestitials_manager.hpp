#pragma once
// The interstitial show decision below the facade: the placement's switches, the session
// number, the double-ad path and the strict cool-down, then the network the placement names.
// Holds the one pending closed callback. One per run.

#include <functional>

#include "game/ads/orvanta.hpp"

namespace engine {
class Engine;
}
namespace sdk {
class InterstitialAdUnit;
}
struct Placeholder;

class InterestitialsManager {
 public:
  using Callback = std::function<void()>;

  explicit InterestitialsManager(engine::Engine& engine) : engine_(engine) {}
  static InterestitialsManager& Instance();

  bool ShowInterestitial(Callback InterestitialAdClosedEvent);
  // Asks every unit the document uses for an ad; a unit already loaded or loading ignores it.
  void requestInterstitialLoads();

  // Set when a MAX interstitial closes at a placement with double ads: the next request takes
  // the double-ad unit.
  bool showDoubleAd = false;
  const Placeholder* interTemp = nullptr;

 private:
  enum class Unit { Admob, Max, MaxDouble };
  bool cool_down_passed(Orvanta& framework) const;
  bool show_on(sdk::InterstitialAdUnit& unit, Unit which);
  void on_closed(Unit which);

  engine::Engine& engine_;
  Callback pendingClosed_;
};
