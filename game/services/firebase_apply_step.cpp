// What a completed fetch hands to the ad framework: the served placement document, its switches,
// the lifetime-value document and the open-ad start signal, in the order the framework relies on.

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <exception>

#include "engine/core/engine.hpp"
#include "engine/store/settings_store.hpp"
#include "game/ads/ad_switch_owners.hpp"
#include "game/ads/open_ads_manager.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "game/services/firebase_manager.hpp"
#include "game/shell/google_play_review_manager.hpp"
#include "game/shell/quality_adjuster.hpp"
#include "sdk/ads/sample_ad_units.hpp"
#include "sdk/remote_config/firebase_remote_config.hpp"

namespace {
// The comparison is strict: a text of 50 bytes is refused and one of 51 is taken. An empty or stub
// answer for AdsConfig thus never reaches the reader.
constexpr std::size_t shortest_remote_ads_document = 50;
const char* word(bool b) { return b ? "True" : "False"; }
}  // namespace

// FetchComplete calls this after activation, whatever the fetch status. The order matters: the
// steps after applySwitches read the switches, so moving them above it would act on the state
// before this configuration.
void FirebaseManager::setUpSDKAfterFBInit() {
  auto& remote = engine_.service<sdk::FirebaseRemoteConfig>();
  Orvanta& framework = Orvanta::Instance();
  PlaceholderReader& reader = PlaceholderReader::Instance();

  // AdsJson takes the served text whatever its length; the threshold guards only what the reader
  // is given.
  AdsJson = remote.get_string("AdsConfig");
  if (AdsJson.size() > shortest_remote_ads_document) reader.setRemoteJson(AdsJson);
  reader.applySwitches(PlaceholderReader::ApplyVariant::Remote);
  // Only stored here. FetchComplete has read_ltv_thresholds parse it once this method has
  // returned.
  LTVjson = remote.get_string("LTVjson_Android");
  engine::store::settings().set_int("EnableNoInternetCheck", framework.EnableNoInternetCheck ? 1 : 0);
  // The game pulls its own values here. _FirebaseOkToUse is already true, so the typed reads
  // answer from Remote Config. The hook must not throw: nothing in this method catches it, and the
  // open-ad start at the end would be skipped.
  if (setGameLogicRemoteValuesFuntion) setGameLogicRemoteValuesFuntion();
  log_applied_settings();

  // Coming after the switches and the game's hook, the sample ids have the last word. With test
  // mode off the ids stay as they are.
  if (framework.isTestModeEnabled) {
    framework.AdmobBannerID = sdk::sample_ad_units::admob_banner;
    framework.AdmobBigBannerID = sdk::sample_ad_units::admob_large_banner;
    framework.AdmobOpenAdID = sdk::sample_ad_units::admob_open_ad;
    framework.AdmobInterID = sdk::sample_ad_units::admob_interstitial;
    framework.AdmobRVideoID = sdk::sample_ad_units::admob_rewarded;
    framework.AdmobRVInterID = sdk::sample_ad_units::admob_rewarded_interstitial;
  }
  // No quality adjuster lives in this build's scenes yet, so the switch can only be reported.
  if (EnableQualityAdjuster) rate_device_quality();
  // The cool-down counts as already passed when the first interstitial is asked for.
  framework.lastAdShownTime -= std::chrono::seconds(framework.adTimerInter);
  // Last, so that the open-ad logic starts with the final ids, switches and ad clock. The early
  // exits of InitializeFirebase and on_dependencies send the same signal, because this method does
  // not run on those paths.
  framework.StartOpenAdLogic("Call from Default");
}

void FirebaseManager::rate_device_quality() const {
  QualityAdjuster* adjuster = QualityAdjuster::Instance();
  if (!adjuster) {
    log("Quality Adjuster Instance is Null.");
    return;
  }
  // A failed rating is logged and swallowed, so that setUpSDKAfterFBInit still goes on to start
  // the open-ad logic.
  try {
    adjuster->AdjustQualitySettings();
  } catch (const std::exception& e) {
    log(fmt::format("Errro in Setting Quality : {}", e.what()));
  }
}

void FirebaseManager::log_applied_settings() const {
  const Orvanta& o = Orvanta::Instance();
  const GooglePlayReviewManager& review = GooglePlayReviewManager::Instance();
  const auto& root = PlaceholderReader::Instance().root();
  // The reader may hold no parsed document; the setting is then reported as False.
  const bool never_sleep = root && root->Configs.Config.ScreenNeverSleep;
  // Arguments are matched to the placeholders by position. Most are the same text type, so two
  // swapped switches would still compile and appear under each other's label.
  log(fmt::format(
      "FirebaseFetchData RM :Complete: EnableLogs:{} TestMode:{} MoreBanner: {} QC: {} AdTimer: {}"
      "S enableFirebaseLogs:{} maxWaitToShowOpenAd:{} EnableReview:{} UserReviewLevelNo:{} ForceUpdate:{}"
      " EnableNoInternetCheck:{} logAdRequests:{} logBannerAdData:{} EnableAdBreak:{} AdBreakTimer:{}"
      " ByPassDialog:{} LogExEventstraAf:{} RDType:{} SPTime:{} ExpBanner:{} PreloadOA:{} OAMaxWaitTime:{}"
      " Adjuster:{} AdjusterKeepCheckinfg:{} DisableSDK:{} SendRevDataToBB:{}",
      word(o.EnableLogs), word(o.isTestModeEnabled), word(o.DoubleBannerAds), word(o.EnableQualityControl),
      o.adTimerInter, word(o.enableFirebaseLogs), o.maxWaitToShowOpenAd, word(review.EnableInAppReview),
      o.UserReviewLevelNo, word(o.EnableForceUpdate), word(o.EnableNoInternetCheck), word(logAdRequests),
      word(logBannerAdData), word(o.EnableAdBreak), o.AdBreakTimer, word(o.byPassCutomRateUsDialog),
      word(o.LogAFExtraEvents), review.ReviewDialogType, word(never_sleep),
      word(AdmobBanners::Instance().AreExpandableBanner), word(OpenAdsManager::Instance().preLoadOpenAd),
      o.maxWaitToShowOpenAd, word(EnableQualityAdjuster), word(KeepCheckingQuality),
      word(DisableSDKOnLowMemory), word(SendRevDataToBB)));
}
