// The facade's side of ad revenue: the running total the threshold events read, the app-open
// revenue kept back until the main menu is set, and the step that switches the attribution and
// ByteBrew services on.

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/store/settings_store.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/analytics_names.hpp"
#include "game/services/byte_brew_helper.hpp"
#include "game/services/orvanta_apps_flyer.hpp"
#include "sdk/analytics/analytics_senders.hpp"

namespace {

constexpr const char* ltv_key = "userLevelLTV";

const char* truth(bool value) { return value ? "True" : "False"; }

struct Threshold {
  double FirebaseManager::*value;
  const char* event;
};
// Lowest first, so one revenue that crosses several reports them in rising order.
constexpr std::array<Threshold, 5> thresholds{{
    {&FirebaseManager::LtvDay1Top50, "AdLTV_OneDay_Top50Percent"},
    {&FirebaseManager::LtvDay1Top40, "AdLTV_OneDay_Top40Percent"},
    {&FirebaseManager::LtvDay1Top30, "AdLTV_OneDay_Top30Percent"},
    {&FirebaseManager::LtvDay1Top20, "AdLTV_OneDay_Top20Percent"},
    {&FirebaseManager::LtvDay1Top10, "AdLTV_OneDay_Top10Percent"},
}};

}  // namespace

// A total that is not a finite, non-negative float would stop every later threshold from being
// crossed, or cross them all at once; it counts as no revenue yet.
void Orvanta::readStoredLTV() {
  auto& store = engine::store::settings();
  previousOnedayAdRevenueCache = 0;
  if (!store.has_key(ltv_key)) return;
  const float stored = store.get_float(ltv_key, std::numeric_limits<float>::quiet_NaN());
  if (!std::isfinite(stored) || stored < 0) {
    engine::log::warning("Orvanta: the stored ad revenue total is damaged; counting from 0");
    return;
  }
  previousOnedayAdRevenueCache = stored;
}

void Orvanta::updateUserLevelLTV(double value, const std::string& format) {
  // One poisoned value would be carried in the stored total for the lifetime of the install.
  if (!std::isfinite(value)) {
    engine::log::warning(fmt::format("Orvanta: ad revenue {} from {} is not a number; not counted", value, format));
    return;
  }
  AdRevenueByFormat = value;
  AdFormat = format;
  logLTV = true;
}

void Orvanta::updateUserLevelLTVOnMainThread() {
  userLevelLTV = previousOnedayAdRevenueCache + AdRevenueByFormat;
  auto& store = engine::store::settings();
  store.set_float(ltv_key, static_cast<float>(userLevelLTV));
  store.save();
  LogTcpaFirebaseAdRevenueEvent(previousOnedayAdRevenueCache, userLevelLTV, AdFormat);
  log(fmt::format("*** {} : {} : {}", previousOnedayAdRevenueCache, AdRevenueByFormat, userLevelLTV));
  previousOnedayAdRevenueCache = userLevelLTV;
}

void Orvanta::LogTcpaFirebaseAdRevenueEvent(double previousAdsLTV, double currentAdsLTV, const std::string& format) {
  FirebaseManager& firebase = FirebaseManager::Instance();
  for (const Threshold& threshold : thresholds) {
    const double t = firebase.*threshold.value;
    if (!(previousAdsLTV < t && currentAdsLTV >= t)) continue;
    thresholdEventName = threshold.event;
    if (!firebase.isFirebaseOkToUse()) {
      log("Firebase not Working.");
      continue;
    }
    engine().service<sdk::FirebaseAnalytics>().log_event(thresholdEventName,
                                                         {{"value", currentAdsLTV}, {"Format", format}});
    log(fmt::format("LTV Logged: {}: With Event: : {}", userLevelLTV, thresholdEventName));
  }
}

void Orvanta::setBufferDataObjs(AdData obj) {
  adDataList.push_back(std::move(obj));
  log("Object Added to Buffer");
}

// Kept-back revenue goes to attribution and ByteBrew only: its analytics were never due, and it
// was never added to the running total.
void Orvanta::pushBufferData() {
  log(fmt::format("Buffer Data List Size is {}", adDataList.size()));
  ByteBrewHelper* bytebrew = ByteBrewHelper::Instance();
  for (const AdData& record : adDataList) {
    const std::string placement = member_name(record.PlaceholderName);
    engine::log::info(fmt::format("Ad Status: {}, Ad Format: {}, Placeholder: {}", member_name(record.AdStatus),
                                  member_name(record.AdFormat), placement));
    if (record.AdmobData && !record.MaxAdData) {
      if (EnableAppsflyer) Orvanta_AppsFlyer::Instance().trackAdmobRevenue(*record.AdmobData, record.AdFormat);
      if (EnableByteBrew && bytebrew)
        bytebrew->logAdmobData(record.AdStatus, record.AdFormat, placement, record.SubPlaceholder, record.AdmobData);
      log("Buffer Entry Admob Done");
    } else if (record.MaxAdData && !record.AdmobData) {
      log("Buffer Entry Max Done");
      if (EnableAppsflyer) Orvanta_AppsFlyer::Instance().trackMaxRevenue(*record.MaxAdData, record.AdFormat);
      if (EnableByteBrew && bytebrew)
        bytebrew->logMaxAdData(record.AdStatus, record.AdFormat, placement, record.SubPlaceholder, record.MaxAdData);
    }
  }
  adDataList.clear();
}

void Orvanta::EnableByteBrewAndAppsFlyer() {
  analytics_enabled_ = true;
  log(fmt::format("Byte Brew Prefab Setting isEnabled is {} and AppsFlyer Prefab Setting isEnabled is {}",
                  truth(EnableByteBrew), truth(EnableAppsflyer)));
  engine::GameObject* bytebrew = ByteBrewHelperObj.get();
  if (!EnableByteBrew || (bytebrew && bytebrew->active_self())) {
    log("ByteBrew is Disabled from Orvanta Prefab. If you intend to use it you must ENABLE it.");
  } else {
    if (bytebrew) bytebrew->set_active(true);
    log("ByteBrew Enabled");
    ByteBrewHelper* helper = ByteBrewHelper::Instance();
    if (helper && byteBrewHelperRemoteFuntion && !callByteBrewRemoteOnce) {
      callByteBrewRemoteOnce = true;
      helper->setRemoteConfigOnSuccess(byteBrewHelperRemoteFuntion);
      log("ByteBrew Remote is Set.");
    }
  }
  engine::GameObject* apps_flyer = AppsFlyerObj.get();
  if (!EnableAppsflyer || (apps_flyer && apps_flyer->active_self())) {
    log("AppsFlyer is Disabled from Orvanta Prefab. If you intend to use it you must ENABLE it.");
  } else {
    if (apps_flyer) apps_flyer->set_active(true);
    Orvanta_AppsFlyer::Instance().initAppsFlyer();
    log("AppsFlyer Enabled");
  }
  pushBufferData();
}
