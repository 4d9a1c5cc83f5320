// The framework's start: holding the main menu back while it loads, the shipped document and the
// start values, the session and days counts, and the hand-over of the remote-configuration start.

#include <fmt/format.h>

#include <chrono>
#include <exception>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/settings_store.hpp"
#include "game/ads/ad_switch_owners.hpp"
#include "game/ads/orvanta.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "game/shell/google_play_review_manager.hpp"
#include "sdk/quality_control/quality_control.hpp"

void Orvanta::on_first_frame() {
  if (instance_or_null() != this) return;
  // A framework made outside the boot (a developer shortcut into a level) has no splash to hold
  // the menu behind, and must not load the menu over the scene it was made in.
  const engine::Scene* active = engine().scenes().active();
  const bool from_splash = active && active->name() == SplashSceneName;
  if (from_splash) LoadSceneForMainMenu();
  SDKStartTime = engine().service<engine::WallClock>().now_utc();
  PlaceholderReader::Instance().getfromFile();
  log("Start Method Called.");
  currentActiveSceneName = from_splash ? SplashSceneName : active ? active->name() : "";
  applyStartValues();
  readStoredLTV();
  start_routine(startSDK());
}

void Orvanta::LoadSceneForMainMenu() {
  if (SceneSwitchasyncOperation) {
    log("SceneSwitchasyncOperation is Not Null.");
    return;
  }
  SceneSwitchasyncOperation = engine().scenes().load_async(MainMenuSceneName);
  SceneSwitchasyncOperation->allow_scene_activation = false;
  log("Call sent to Load Main Menu Scene.");
}

// Until remote configuration arrives the framework runs on these, whatever the shipped copy says.
void Orvanta::applyStartValues() {
  DoubleBannerAds = false;
  EnableNoInternetCheck = false;
  EnableQualityControl = true;
  lastAdShownTime = engine().service<engine::WallClock>().now_utc();
  adTimerInter = 0;
  enableFirebaseLogs = true;
  AdsSDKInitialized = false;
  UserReviewLevelNo = 3;
  bannerCalledBeforeInit = false;
  maxWaitToShowOpenAd = 10;
  isTestModeEnabled = false;
  EnableForceUpdate = true;
  SDKInitCallSent = false;
}

engine::Routine Orvanta::startSDK() {
  co_await engine::end_of_frame();
  auto& store = engine::store::settings();
  SDKsessionNumber = store.get_int("SDKsessionNumber", 0) + 1;
  store.set_int("SDKsessionNumber", SDKsessionNumber);
  store.save();
  log(fmt::format("User Session No is {}", SDKsessionNumber));
  UserDayPlayingTheGame = CalculateDaysPlayingGame();
  if (checkForInternetOnly())
    startConsenting();
  else
    StartFirebaseInitializations();
}

// Whole days of elapsed time: a start on the next calendar day at an earlier hour is still day 0.
int Orvanta::CalculateDaysPlayingGame() {
  try {
    auto& store = engine::store::settings();
    const engine::LocalSeconds now = engine().service<engine::WallClock>().now_local();
    if (!store.has_key("FirstSessionDate")) {
      store.set_string("FirstSessionDate", engine::format_date_time(now));
      store.save();
      log("User Play Day is 0");
      return 0;
    }
    const std::string kept = store.get_string("FirstSessionDate", "");
    const auto first = engine::parse_date_time(kept);
    if (!first) throw std::runtime_error("'" + kept + "' is not a date and time");
    const int days = static_cast<int>(std::chrono::floor<std::chrono::days>(now - *first).count());
    log(fmt::format("User Play Day is {}", days));
    return days;
  } catch (const std::exception& e) {
    log(fmt::format("Exception in Day Calculation : {}", e.what()));
    return 0;
  }
}

void Orvanta::StartFirebaseInitializations() { StartFirebaseInitialization = true; }

void Orvanta::ATTStatusRecieved(int status) {
  if (status != 100) StartFirebaseInitializations();
  log("ByeBrew Initiated...");
}

// Work handed over by answers and panels runs here, on the frame after the request.
void Orvanta::on_frame() {
  if (StartFirebaseInitialization) {
    StartFirebaseInitialization = false;
    // Consent, its fail-safe and the tracking answer may each ask; remote configuration starts once.
    if (!firebase_started_) {
      firebase_started_ = true;
      FirebaseManager::Instance().InitializeFirebase();
    }
  }
  if (flg_openGoogleReviewDialog) {
    flg_openGoogleReviewDialog = false;
    GooglePlayReviewManager::Instance().ShowRateUsDialog();
  }
  if (logLTV) {
    logLTV = false;
    updateUserLevelLTVOnMainThread();
  }
}

void Orvanta::initOrvanta(AdmobAdPosition AdmobBannerPosition, MaxBannerPosition bannerPosition, bool) {
  if (runOnce) return;
  // Written whatever the log switch says.
  engine::log::info(fmt::format("SDK VERSION: {}", sdkVersion));
  MaxBannerAnchor = bannerPosition;
  AdmobBannerAnchor = AdmobBannerPosition;
  AdmobBannerSize = AdmobAdSize::Banner;
  if (EnableQualityControl) {
    auto& qc = engine().service<sdk::QualityControl>();
    qc.create();
    qc.start();
    log("QC Started");
  }
  // The desktop stands in for the phone build, so the phone's services run here too.
  const bool poor = FirebaseManager::Instance().isQualityPoor();
  if (!poor) GooglePlayReviewManager::Instance().loadData();
  runOnce = true;
  logEventWithStringValueParameter("SDKInfo", "Version", sdkVersion);
  if (!EnableForceUpdate)
    log("App Update is Disabled.");
  else if (!poor)
    startCheckingForAnUpdate();
  SDKInitCallSent = AdsSDKInitialized = true;
  if (EnableBannerOnInit || bannerCalledBeforeInit) {
    log("Show Banner Called Before Init.");
    ShowBanner(Placeholder_Banner, banner_subPlaceholder, AdmobBannerSize, AdmobBannerAnchor, MaxBannerAnchor,
               AdmobBanners::Instance().AreExpandableBanner);
    bannerCalledBeforeInit = false;
    if (sdkInitCallback) sdkInitCallback();
  }
  EnableNoInternetCheck = engine::store::settings().get_int("EnableNoInternetCheck", 0) == 1;
  log(std::string("Internet Check Value is ") + (EnableNoInternetCheck ? "True" : "False"));
}

void Orvanta::setMainmenuScene(const std::string& place) {
  engine::Scene* active = engine().scenes().active();
  if (active && active->name() == MainMenuSceneName) return;
  if (!SceneSwitchasyncOperation) {
    log("Setting Main Menu Error : SceneSwitchasyncOperation is Null from " + place);
    return;
  }
  SceneSwitchasyncOperation->allow_scene_activation = true;
  log("Call sent to Show MainMenu from " + place);
  EnableByteBrewAndAppsFlyer();
}
