#pragma once
// Interstitials on AdMob and on the two MAX units (the first one and the double-ad unit): the show
// decision below the facade (the placement's switches, the session number, the double-ad path and
// the strict cool-down, then the network the placement names), the loads the placement document
// asks for, the retry of failed MAX loads, and every network event turned into the framework's
// state, the one pending closed callback and analytics. One per run.

#include <functional>
#include <string>

#include "game/ads/load_back_off.hpp"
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
  // Asks every unit the document uses that holds no ad; MAX units carry no guard of their own.
  void loadInterestitials();
  void loadAdmobInterAd();
  // Whether the placement's network holds an ad now; a miss with the load flag asks for ads.
  bool isInterestitialReadyToShow(Orvanta::Placeholders placeholer, bool LoadNewInter);

  // MAX interstitial events; `unit` is the unit identifier the event names.
  void MaxOnInterstitialLoadedEvent(const std::string& unit, const std::string& networkName);
  void MaxOnInterstitialLoadFailedEvent(const std::string& unit, const std::string& message);
  void MaxOnInterstitialDisplayedEvent(const std::string& unit);
  void MaxOnInterstitialClickedEvent(const std::string& unit);
  void MaxOnInterstitialAdFailedToDisplayEvent(const std::string& unit, const std::string& message);
  void MaxOnInterstitialHiddenEvent(const std::string& unit);
  void MaxOnAdRevenuePaidEvent(const std::string& unit, double revenue);

  void log(const std::string& msg);

  Callback InterAdClosedCallBack;
  LoadBackOff backOff;
  // Hand-over flag: an AdMob interstitial closed; the next frame runs the closed callback.
  bool interAdClosed = false;
  bool AdmobAdAvailable = false;
  bool MaxAdAvailable = false;
  bool DoubleAdAvailable = false;
  // The next show takes the double-ad unit.
  bool showDoubleAd = false;
  const Placeholder* interTemp = nullptr;

 private:
  bool cool_down_passed(Orvanta& framework) const;
  bool show_admob(sdk::InterstitialAdUnit& unit);
  bool show_max(sdk::InterstitialAdUnit& unit, const std::string& unit_id);
  void request_max(sdk::InterstitialAdUnit& unit, const std::string& unit_id, const char* message);
  void on_admob_closed();
  void serve_admob_close();
  void run_pending_closed();
  bool requested_unit(const std::string& unit);
  std::string ad_source_of(const std::string& unit) const;

  engine::Engine& engine_;
  std::string max_ad_source_, double_ad_source_;
};
