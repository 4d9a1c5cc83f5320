/*
 * Decides whether an interstitial may be shown and from which unit, then hands the show to the
 * methods that wire its events. A request passes the placement lookup, its switch and the session
 * number; the double-ad path then branches off before the cool-down, and other requests must pass
 * it to reach the one unit their network selects. No other network is tried when that unit is
 * empty. The event handlers feed back into the decision through showDoubleAd and the facade's
 * last-ad time.
 */
#include "game/ads/interestitials_manager.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/device/wall_clock.hpp"
#include "game/ads/ad_data.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "sdk/ads/interstitial_units.hpp"

using ad_data::Format;
using ad_data::Status;

InterestitialsManager& InterestitialsManager::Instance() {
  return engine::current_engine().service<InterestitialsManager>();
}

void InterestitialsManager::log(const std::string& msg) { Orvanta::Instance().log(msg); }

bool InterestitialsManager::ShowInterestitial(Callback InterestitialAdClosedEvent) {
  Orvanta& framework = Orvanta::Instance();
  const std::string placement(member_name(framework.Placeholder_Inter));
  interTemp = PlaceholderReader::Instance().getPlceHolderObj(framework.Placeholder_Inter);
  if (!interTemp) {
    log("RV Json Object is Null. Check JSON");
    return false;
  }
  const AdType& inter = interTemp->Inter;
  if (!inter.Enabled) {
    log("Inter are Disabled from Json for Placeholder: " + placement);
    return false;
  }
  // With StartFromSession 3, sessions 1 and 2 are refused and 3 is the first let through.
  if (framework.SDKsessionNumber < inter.StartFromSession) {
    log(fmt::format("Inters Cannot be Shown Due to Session Number. {}/{}", inter.StartFromSession,
                    framework.SDKsessionNumber));
    return false;
  }
  // An empty callback keeps the stored one, and a request refused earlier than this stores
  // nothing.
  if (InterestitialAdClosedEvent) InterAdClosedCallBack = std::move(InterestitialAdClosedEvent);

  auto& units = engine_.service<sdk::InterstitialUnits>();
  if (showDoubleAd || inter.Network == network_code::double_inter) {
    // Lowered before the readiness test, so a miss does not turn the next request into a double
    // ad.
    showDoubleAd = false;
    if (!units.max_double.is_ready()) {
      log("Double Ad is Not Loaded.");
      return false;
    }
    log("Showing D Ad or Showing MID 3");
    return show_max(units.max_double, framework.ApplovoinInterestitialUnitIDWithoutAdmob);
  }
  if (!cool_down_passed(framework)) {
    log("Cannot Show Ads because of time.");
    return false;
  }
  if (inter.Network == network_code::admob) {
    if (units.admob.is_ready()) return show_admob(units.admob);
    log("Admob Inter Ad Failed to Show.");
    ad_data::admob(Status::AdFailedToShow, Format::Interestitial);
  } else {
    if (units.max.is_ready()) return show_max(units.max, framework.ApplovoinInterestitialUnitID);
    log("Max Inter Ad Failed to Show.");
    ad_data::max(Status::AdFailedToShow, Format::Interestitial);
  }
  // Reached when the chosen unit had no ad; the refusals above return without asking for loads.
  loadInterestitials();
  return false;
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

// Answers for fill only: the switch, session number and cool-down are tested by ShowInterestitial.
// The lookup also replaces interTemp, which the MAX close handler reads when it decides on a
// double ad.
bool InterestitialsManager::isInterestitialReadyToShow(Orvanta::Placeholders placeholer, bool LoadNewInter) {
  interTemp = PlaceholderReader::Instance().getPlceHolderObj(placeholer);
  auto& units = engine_.service<sdk::InterstitialUnits>();
  const bool admob = interTemp && interTemp->Inter.Network == network_code::admob;
  const bool ready = admob ? units.admob.is_ready() : units.max.is_ready();
  if (!ready && LoadNewInter) loadInterestitials();
  return ready;
}
