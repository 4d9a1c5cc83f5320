#include "game/ads/interestitials_manager.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/device/wall_clock.hpp"
#include "game/ads/ad_revenue_reporter.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "sdk/ads/interstitial_units.hpp"
#include "sdk/core/main_thread_queue.hpp"

InterestitialsManager& InterestitialsManager::Instance() {
  return engine::current_engine().service<InterestitialsManager>();
}

bool InterestitialsManager::ShowInterestitial(Callback InterestitialAdClosedEvent) {
  Orvanta& framework = Orvanta::Instance();
  const std::string placement(member_name(framework.Placeholder_Inter));
  interTemp = PlaceholderReader::Instance().getPlceHolderObj(framework.Placeholder_Inter);
  if (!interTemp) {
    framework.log("RV Json Object is Null. Check JSON");
    return false;
  }
  const AdType& inter = interTemp->Inter;
  if (!inter.Enabled) {
    framework.log("Inter are Disabled from Json for Placeholder: " + placement);
    return false;
  }
  if (framework.SDKsessionNumber < inter.StartFromSession) {
    framework.log(fmt::format("Inters Cannot be Shown Due to Session Number. {}/{}", inter.StartFromSession,
                              framework.SDKsessionNumber));
    return false;
  }
  if (InterestitialAdClosedEvent) pendingClosed_ = std::move(InterestitialAdClosedEvent);

  auto& units = engine_.service<sdk::InterstitialUnits>();
  if (showDoubleAd || inter.Network == network_code::double_inter) {
    showDoubleAd = false;
    if (!units.max_double.is_ready()) {
      framework.log("Double Ad is Not Loaded.");
      return false;
    }
    framework.log("Showing D Ad or Showing MID 3");
    return show_on(units.max_double, Unit::MaxDouble);
  }
  if (!cool_down_passed(framework)) {
    framework.log("Cannot Show Ads because of time.");
    return false;
  }
  const bool admob = inter.Network == network_code::admob;
  sdk::InterstitialAdUnit& unit = admob ? units.admob : units.max;
  if (!unit.is_ready()) {
    framework.log(admob ? "Admob Inter Ad Failed to Show." : "Max Inter Ad Failed to Show.");
    requestInterstitialLoads();
    return false;
  }
  return show_on(unit, admob ? Unit::Admob : Unit::Max);
}

// Strictly greater: an ad asked for exactly at the end of the cool-down waits.
bool InterestitialsManager::cool_down_passed(Orvanta& framework) const {
  const auto now = engine_.service<engine::WallClock>().now_utc();
  const long long since = (now - framework.lastAdShownTime).count();
  const bool passed = since > framework.adTimerInter;
  framework.log(fmt::format("LastAdShow Time: {}/{} So Returning: {}", since, framework.adTimerInter,
                            passed ? "True" : "False"));
  return passed;
}

bool InterestitialsManager::show_on(sdk::InterstitialAdUnit& unit, Unit which) {
  Orvanta::Instance().pauseOpenAdsTemporarily();
  sdk::InterstitialShowCallbacks callbacks;
  callbacks.paid = [&unit](double revenue) {
    Orvanta* framework = Orvanta::instance_or_null();
    if (!framework) return;
    framework->lastAdShownTime = framework->engine().service<engine::WallClock>().now_utc();
    AdRevenueReporter::reportUnitRevenue(FirebaseManager::AdFormats::Interestitial, unit.network(),
                                         unit.unit_name(), revenue);
  };
  callbacks.closed = [this, which] { on_closed(which); };
  callbacks.failed_to_display = [](const std::string&) {
    if (Orvanta* framework = Orvanta::instance_or_null())
      framework->enableOpenAdsWhichWereTemporarilyPaused();
  };
  unit.show(std::move(callbacks));
  return true;
}

void InterestitialsManager::on_closed(Unit which) {
  Orvanta* framework = Orvanta::instance_or_null();
  if (!framework) return;
  framework->lastAdShownTime = engine_.service<engine::WallClock>().now_utc();
  framework->enableOpenAdsWhichWereTemporarilyPaused();
  // A second ad follows a first MAX one at a placement with double ads, never a double ad itself.
  const bool double_follows = which == Unit::Max && interTemp && interTemp->Inter.DoubleAds;
  auto run_pending = [this, double_follows] {
    Callback closed = std::move(pendingClosed_);
    pendingClosed_ = {};
    if (closed) closed();
    if (double_follows) {
      showDoubleAd = true;
      ShowInterestitial({});
    }
  };
  // MAX reports the close as it happens; AdMob's close is served on the frame after it.
  if (which != Unit::Admob)
    run_pending();
  else
    engine_.service<sdk::MainThreadQueue>().post_after(0, run_pending);
  requestInterstitialLoads();
}

void InterestitialsManager::requestInterstitialLoads() {
  const PlaceholderReader& reader = PlaceholderReader::Instance();
  auto& units = engine_.service<sdk::InterstitialUnits>();
  if (reader.areInterAdmob) units.admob.load();
  if (reader.areInterMax) units.max.load();
  if (reader.DoubleAdsEnabled) units.max_double.load();
}
