// FirebaseManager's ad events: one per ad request, click, paid impression or failure to show,
// from the AdMob or the MAX mediation, to ByteBrew and Firebase Analytics. Only the MAX road
// honours the request and banner switches. A paid impression that is sent also counts towards the
// player's running ad value.

#include <fmt/format.h>

#include <exception>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/analytics_names.hpp"
#include "game/services/analytics_reach.hpp"
#include "game/services/byte_brew_helper.hpp"
#include "game/services/firebase_manager.hpp"

namespace {

constexpr const char* custom_logs_disabled = "Firebase Custom Logs are Disabled. No Custom event will be logged.";
// Placeholder text for a parameter with no value, so the event keeps the same parameter names in
// either case.
constexpr const char* not_available = "N.A";

}  // namespace

// ByteBrew is served first, then the Firebase switches are tested, so turning Firebase logs off
// does not silence ByteBrew. A poor-quality verdict stops both. The running ad value grows only
// after log_event returns, so a switched-off, unready or throwing Firebase leaves it unchanged.
void FirebaseManager::logAdmobData(AdStatus adStatus, AdFormats adFormat, const std::string& placeholderName,
                                   const std::string& subPlaceholder,
                                   const std::optional<sdk::AdMobPaidValue>& adValue) {
  if (isQualityPoor()) return;
  // The name is made outside the try block because the catch handler prints it.
  const std::string status = member_name(adStatus);
  try {
    if (ByteBrewHelper* bb = ByteBrewHelper::Instance())
      bb->logAdmobData(adStatus, adFormat, placeholderName, subPlaceholder, adValue);
    if (!Orvanta::Instance().enableFirebaseLogs) {
      engine::log::info(custom_logs_disabled);
      return;
    }
    if (!_FirebaseOkToUse) {
      log("Firebase has issues, cannot log event.");
      return;
    }
    sdk::EventParams params{{"Placeholder", placeholderName},
                            {"SubPlaceholder", subPlaceholder},
                            {"LevelNo", static_cast<long long>(currentLevelNumber)},
                            {"AdSource", adValue ? "Admob" : not_available},
                            {"AdPlatform", "Admob"},
                            {"LevelType", currentLevelType},
                            {"AdFormat", member_name(adFormat)},
                            {"CurrentDay", analytics_reach::current_day()}};
    // Both conditions are needed: a paid status without a value, or a value on another status,
    // sends "N.A" for currency and amount. The "value" parameter is thus a number for paid
    // impressions and text otherwise.
    if (adStatus == AdStatus::AdPaid && adValue) {
      params.emplace_back("Currency", adValue->currency_code.empty() ? not_available : adValue->currency_code);
      params.emplace_back("value", static_cast<double>(micros_to_units(adValue->value_micros)));
    } else {
      params.emplace_back("Currency", not_available);
      params.emplace_back("value", not_available);
    }
    analytics_reach::firebase().log_event(status, params);
    if (adStatus == AdStatus::AdPaid && adValue)
      Orvanta::Instance().updateUserLevelLTV(micros_to_units(adValue->value_micros), member_name(adFormat));
    log(fmt::format("Admob Data Log Successful for Firebase for AdStatus {}: Placeholder: {}: SubPlaceholder: {}",
                    status, placeholderName, subPlaceholder));
  } catch (const std::exception& e) {
    log(fmt::format("Firebase Exception while logging AdmobData: {} | AdStatus: {}", e.what(), status));
  }
}

// The order matches the AdMob road: quality check, ByteBrew, Firebase switches, event, running ad
// value. Missing ad info does not stop the Firebase event; it goes out with "N.A" names and a
// value of 0, whereas the ByteBrew side sends nothing for a click or paid status without info.
void FirebaseManager::logMaxAdData(AdStatus adStatus, AdFormats adFormat, const std::string& placeholderName,
                                   const std::string& subPlaceholder, const std::optional<sdk::MaxAdInfo>& adInfo) {
  if (isQualityPoor()) return;
  try {
    const std::string status = member_name(adStatus);
    if (ByteBrewHelper* bb = ByteBrewHelper::Instance())
      bb->logMaxAdData(adStatus, adFormat, placeholderName, subPlaceholder, adInfo);
    if (!Orvanta::Instance().enableFirebaseLogs) {
      engine::log::info(custom_logs_disabled);
      return;
    }
    // The banner switch covers every status, paid included. With logBannerAdData off, a paid
    // banner returns here and adds nothing to the running ad value, though ByteBrew has already
    // been handed it. The request switch affects requests alone.
    if ((adStatus == AdStatus::AdRequest && !logAdRequests) || (adFormat == AdFormats::Banner && !logBannerAdData)) {
      log("Not logging ADREQUESTS and BannerData to Firebase");
      return;
    }
    if (!_FirebaseOkToUse) {
      log("Firebase has issues cannot log Event.");
      return;
    }
    // A request or a failure to show has no placement of its own yet.
    const bool unplaced = adStatus == AdStatus::AdRequest || adStatus == AdStatus::AdFailedToShow;
    // Failures to show are treated like requests, so the placement names passed in are replaced by
    // "N.A" in the event, while the log line below still prints them.
    analytics_reach::firebase().log_event(
        status, {{"Placeholder", unplaced ? not_available : placeholderName},
                 {"SubPlaceholder", unplaced ? not_available : subPlaceholder},
                 {"LevelNo", static_cast<long long>(currentLevelNumber)},
                 {"AdSource", adInfo ? adInfo->network_name : not_available},
                 {"AdPlatform", "Max"},
                 {"AdUnitName", adInfo ? adInfo->ad_unit_identifier : not_available},
                 {"Currency", "USD"},
                 {"value", adInfo ? adInfo->revenue : 0.0},
                 {"LevelType", currentLevelType},
                 {"AdFormat", member_name(adFormat)},
                 {"CurrentDay", analytics_reach::current_day()}});
    // A click can carry revenue in its ad info too; testing for the paid status keeps that amount
    // from being added to the running value.
    if (adStatus == AdStatus::AdPaid && adInfo)
      Orvanta::Instance().updateUserLevelLTV(static_cast<float>(adInfo->revenue), member_name(adFormat));
    log(fmt::format("Max Data Log Successful for Firebase for AdStatus {}: Placeholder: {}: SubPlaceholder: {}",
                    status, placeholderName, subPlaceholder));
  } catch (const std::exception& e) {
    log(fmt::format("Firebase Exception while logging MaxData: {}", e.what()));
  }
}
