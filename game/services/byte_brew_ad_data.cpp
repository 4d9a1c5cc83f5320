// ByteBrewHelper's ad events and impression counters: what ByteBrew hears of each ad request,
// click, paid impression or failure to show, and the counts read when a level ends.

#include <fmt/format.h>

#include <exception>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/analytics_names.hpp"
#include "game/services/analytics_reach.hpp"
#include "game/services/byte_brew_helper.hpp"

using analytics_reach::bb_log;
using analytics_reach::current_day;

namespace {

using Status = FirebaseManager::AdStatus;
using Format = FirebaseManager::AdFormats;

// The level comes from FirebaseManager, not from the helper's own currentLevelNumber, so ad events
// here and on the Firebase side report the same level.
std::string level_number() { return std::to_string(FirebaseManager::Instance().currentLevelNumber); }
std::string level_type() { return FirebaseManager::Instance().currentLevelType; }

}  // namespace

// Gate shared by both mediation roads. It returns true only when ByteBrew is switched on, revenue
// forwarding is on and the SDK is ready; otherwise it logs the caller's line and the event is
// dropped, not queued.
bool ByteBrewHelper::can_send_ad_data(const char* disabled_line, const char* not_initialised_line) {
  const bool revenue_to_bb = FirebaseManager::Instance().SendRevDataToBB;
  if (switched_off() || !revenue_to_bb) {
    // fmt::runtime is needed because the format string arrives as a parameter and cannot be
    // checked at compile time. A malformed one throws, so callers keep this call inside their try
    // block.
    bb_log(fmt::format(fmt::runtime(disabled_line), switched_off(), revenue_to_bb));
    return false;
  }
  // Asking also starts initialisation when the SDK is not ready, so this event is lost but a later
  // one can pass.
  if (!isByteBrewInitialized()) {
    Orvanta::Instance().log(not_initialised_line);
    return false;
  }
  return true;
}

// Counts a paid impression for the level totals, then reports it as an ad event if ByteBrewAdType
// has a matching case here. A RewardedInterestitial raises the rewarded count in AdWatched but
// matches none of the three tests, so no ad event follows.
void ByteBrewHelper::count_paid_impression(Format format, const std::string& placeholderName) {
  AdWatched(format);
  if (format == Format::Banner) analytics_reach::bytebrew().track_ad_event(sdk::ByteBrewAdType::Banner, placeholderName);
  if (format == Format::Interestitial)
    analytics_reach::bytebrew().track_ad_event(sdk::ByteBrewAdType::Interstitial, placeholderName);
  if (format == Format::RewardedVideo) analytics_reach::bytebrew().track_ad_event(sdk::ByteBrewAdType::Reward, placeholderName);
}

// Paid impressions carry revenue, currency and day and go on to the counters; the other statuses
// send a shorter event without a sub-placeholder. Exceptions derived from std::exception end in a
// log line, so a failing SDK call does not reach the code that showed the ad.
void ByteBrewHelper::logAdmobData(Status adStatus, Format adFormat, const std::string& placeholderName,
                                  const std::string& subPlaceholder,
                                  const std::optional<sdk::AdMobPaidValue>& adValue) {
  try {
    if (!can_send_ad_data(
            "Cannot Log AdmobData to BB Either BB is Disabled {} or Rev Data to BB is Disabled {}",
            "Bytebrew has issues cannot log Event logAdmobData."))
      return;
    const std::string status = member_name(adStatus);
    if (adStatus == Status::AdPaid) {
      // A paid status without a value has no revenue to report, so it leaves before both the event
      // and the count.
      if (!adValue) return;
      analytics_reach::bytebrew().new_custom_event(
          status, {{"Placeholder", placeholderName},
                   {"SubPlaceholder", subPlaceholder},
                   {"LevelNo", level_number()},
                   {"AdPlatform", "Admob"},
                   {"Currency", adValue->currency_code},
                   {"Revenue", fmt::format("{}", FirebaseManager::micros_to_units(adValue->value_micros))},
                   {"LevelType", level_type()},
                   {"AdFormat", member_name(adFormat)},
                   {"CurrentDay", current_day()}});
      // Counting comes after the event, so if sending throws, the impression is not added to the
      // level totals.
      count_paid_impression(adFormat, placeholderName);
    } else {
      analytics_reach::bytebrew().new_custom_event(status, {{"Placeholder", placeholderName},
                                          {"LevelNo", level_number()},
                                          {"AdPlatform", "Admob"},
                                          {"LevelType", level_type()},
                                          {"AdFormat", member_name(adFormat)}});
    }
    bb_log("Admob Data Log Successful for ByteBrew for AdStatus " + status + ": Placeholder: " +
           placeholderName + ": SubPlaceholder: " + subPlaceholder);
  } catch (const std::exception& e) {
    bb_log(fmt::format("Error in BB LogAdmobData {}", e.what()));
  }
}

// Three cases: a request or failure to show sends a short event without placement or revenue, any
// other status with ad info sends the full one, and any other status without ad info is only
// logged. Requests and failures never need adInfo.
void ByteBrewHelper::logMaxAdData(Status adStatus, Format adFormat, const std::string& placeholderName,
                                  const std::string& subPlaceholder, const std::optional<sdk::MaxAdInfo>& adInfo) {
  try {
    if (!can_send_ad_data("Cannot Log MaxData to BB Either BB is Disabled {} or Rev Data to BB is Disabled {}",
                          "ByteBrew has issues cannot log Event logMaxAdData."))
      return;
    const std::string status = member_name(adStatus);
    if (adStatus == Status::AdRequest || adStatus == Status::AdFailedToShow) {
      analytics_reach::bytebrew().new_custom_event(status, {{"LevelNo", level_number()},
                                          {"AdPlatform", "Max"},
                                          {"Currency", "USD"},
                                          {"LevelType", level_type()},
                                          {"AdFormat", member_name(adFormat)}});
    } else if (adInfo) {
      analytics_reach::bytebrew().new_custom_event(status, {{"Placeholder", placeholderName},
                                          {"SubPlaceholder", subPlaceholder},
                                          {"LevelNo", level_number()},
                                          {"AdSource", adInfo->network_name},
                                          {"AdPlatform", "Max"},
                                          {"AdUnitName", adInfo->ad_unit_identifier},
                                          {"Currency", "USD"},
                                          {"Revenue", fmt::format("{}", adInfo->revenue)},
                                          {"LevelType", level_type()},
                                          {"AdFormat", member_name(adFormat)},
                                          {"CurrentDay", current_day()}});
      // Clicks share the full event above, so the status is tested again here to keep them out of
      // the impression counts.
      if (adStatus == Status::AdPaid) count_paid_impression(adFormat, placeholderName);
    } else {
      bb_log("Critical Issue Found, Max Data is Null and AdStatus is not Requesting. Check Integration.");
      // Returning here skips the success line below, since nothing was sent.
      return;
    }
    bb_log("Max Data Log Successful for ByteBrew for AdStatus " + status + ": Placeholder: " + placeholderName +
           ": SubPlaceholder: " + subPlaceholder);
  } catch (const std::exception& e) {
    bb_log(fmt::format("Error in BB LogMaxData {}", e.what()));
  }
}
