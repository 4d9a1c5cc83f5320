#include "game/ads/orvanta.hpp"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/device/application.hpp"
#include "engine/store/settings_store.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "game/scenes/no_internet_dialog_builder.hpp"
#include "game/services/byte_brew_helper.hpp"
#include "game/services/live_instance.hpp"
#include "game/services/orvanta_apps_flyer.hpp"

namespace {
engine::Ref<Orvanta> live_orvanta;
}

Orvanta& Orvanta::Instance() { return live_instance_or_bare(live_orvanta, "Orvanta"); }
Orvanta* Orvanta::instance_or_null() { return find_live_instance(live_orvanta); }

void Orvanta::on_created() {
  if (!live_orvanta) live_orvanta = this;
  lastAdShownTime = engine().service<engine::WallClock>().now_utc();
  scene_listener_ =
      engine().scenes().scene_loaded.add([this](engine::Scene& scene) { on_scene_loaded(scene.name()); });
}

void Orvanta::on_first_frame() {
  if (live_orvanta.get() != this) return;
  PlaceholderReader::Instance().getfromFile();
  applyStartValues();
  countSession();
  StartFirebaseInitializations();
  // The game's initialisation call, made at once while no consent flow holds the start back.
  initOrvanta();
}

void Orvanta::countSession() {
  auto& store = engine::store::settings();
  SDKsessionNumber = store.get_int("SDKsessionNumber", 0) + 1;
  store.set_int("SDKsessionNumber", SDKsessionNumber);
  store.save();
  log(fmt::format("User Session No is {}", SDKsessionNumber));
}

void Orvanta::initOrvanta() {
  if (AdsSDKInitialized) return;
  AdsSDKInitialized = SDKInitCallSent = true;
  preloadFullScreenAds();
}

void Orvanta::pauseOpenAdsTemporarily() {
  pauseOpenAds = true;
  log("Temporary OpenAds Paused Enabled");
}

void Orvanta::enableOpenAdsWhichWereTemporarilyPaused() {
  log("Call sent to Enable Temporary OpenAds Paused");
  if (open_ad_release_) stop_routine(open_ad_release_);
  open_ad_release_ = start_routine([](Orvanta* self) -> engine::Routine {
    co_await engine::wait_seconds(15);
    self->pauseOpenAds = false;
    self->open_ad_release_ = {};
    self->log("Temporary OpenAds Paused Disabled");
  }(this));
}

// Until remote configuration arrives the framework runs on these, whatever the shipped copy says.
void Orvanta::applyStartValues() {
  DoubleBannerAds = false;
  EnableNoInternetCheck = false;
  EnableQualityControl = true;
  lastAdShownTime = engine().service<engine::WallClock>().now_utc();
  adTimerInter = 0;
  enableFirebaseLogs = true;
  UserReviewLevelNo = 3;
  maxWaitToShowOpenAd = 10;
  isTestModeEnabled = false;
  EnableForceUpdate = true;
}

void Orvanta::on_destroyed() {
  engine().scenes().scene_loaded.remove(scene_listener_);
  if (live_orvanta.get() == this) live_orvanta = nullptr;
}

// The analytics services start once the game scene is on screen, so the splash never waits on them.
void Orvanta::on_scene_loaded(const std::string& scene_name) {
  if (analytics_enabled_ || scene_name != MainMenuSceneName) return;
  analytics_enabled_ = true;
  EnableByteBrewAndAppsFlyer();
}

// Remote configuration starts once per run, whichever start signal comes first.
void Orvanta::StartFirebaseInitializations() {
  if (firebase_started_) return;
  firebase_started_ = true;
  FirebaseManager::Instance().InitializeFirebase();
}

void Orvanta::ATTStatusRecieved(int status) {
  log(fmt::format("ATT status {}", status));
  if (status != 100) StartFirebaseInitializations();
}

void Orvanta::StartOpenAdLogic(const std::string& msg) { log("StartOpenAdLogic " + msg); }

void Orvanta::startOpenAdFailSafe() { log("Open ad fail-safe started"); }

bool Orvanta::checkForNoInternetDialog() {
  if (checkForInternetOnly()) {
    log("Network Aavailable.");
    return true;
  }
  if (logNoInternetOnceOnly) {
    logNoInternetOnceOnly = false;
    logEvent("NoInternetConnection");
  }
  if (!EnableNoInternetCheck) return true;
  // Built on first need, so a run that stays online never carries it.
  if (!NoInternetDialog) NoInternetDialog = build_no_internet_dialog(engine());
  NoInternetDialog->set_active(true);
  engine().time().set_time_scale(0.1);
  return false;
}

void Orvanta::disableNoInternetDialog() {
  engine().time().set_time_scale(1);
  if (auto* dialog = NoInternetDialog.get()) dialog->set_active(false);
}

void Orvanta::log(const std::string& msg) {
  if (EnableLogs) {
    engine::log::info("Orvanta: " + msg);
  } else if (logOnce) {
    logOnce = false;
    engine::log::info("Orvanta: All Logs are Disabled");
  }
}

void Orvanta::LogException(const std::string& msg) { log("Exception Helper Message: " + msg); }

// A phone shows a short platform toast; a desktop has no such service, so the text goes to the
// framework log where the player's message can be checked.
void Orvanta::_ShowAndroidToastMessage(const std::string& message) { log("Toast: " + message); }

bool Orvanta::checkForInternetOnly() const {
  return engine().service<engine::Application>().internet_reachability() !=
         engine::NetworkReachability::NotReachable;
}

void Orvanta::ShowBanner(Placeholders BannerAdPlaceholderName, const std::string& subPlaceholder, AdmobAdSize,
                         AdmobAdPosition, MaxBannerPosition, bool) {
  Placeholder_Banner = BannerAdPlaceholderName;
  banner_subPlaceholder = subPlaceholder;
  log(fmt::format("ShowBanner {} {}", member_name(BannerAdPlaceholderName), subPlaceholder));
}

void Orvanta::showBigBanner(Placeholders BannerAdPlaceholderName, const std::string& subPlaceholder,
                            AdmobAdPosition, MaxBannerPosition) {
  Placeholder_BigBanner = BannerAdPlaceholderName;
  Bigbanner_subPlaceholder = subPlaceholder;
  log(fmt::format("showBigBanner {} {}", member_name(BannerAdPlaceholderName), subPlaceholder));
}

void Orvanta::hideBanner() { log("hideBanner"); }
void Orvanta::hideBigBanner() { log("hideBigBanner"); }

// The review gate and its hand-on to the store's sheet live with the review prompts.

void Orvanta::setAdBreakCallBack(Callback YourAdBreakFuntion, bool runOnlyOnce) {
  if (!EnableAdBreak) {
    log("AdBreak is Disabled..Make sure it is enabled.");
    return;
  }
  adBreakCallBack = std::move(YourAdBreakFuntion);
  startAdBreakTimer(runOnlyOnce);
  log("AdBreak Started");
}

// Each period is a timer of its own; a repeating one records its successor as the current timer,
// so an earlier timer that restarts takes the place of a later one.
void Orvanta::startAdBreakTimer(bool runOnlyOnce) {
  adBreakTimer_ = start_routine([](Orvanta* self, bool once) -> engine::Routine {
    co_await engine::wait_seconds(self->AdBreakTimer);
    if (self->adBreakCallBack) self->adBreakCallBack();
    if (once) {
      self->log("AdBreak Set to Run Only Once.");
      co_return;
    }
    self->startAdBreakTimer(false);
    self->log("AdBreak Timer Restarted.");
  }(this, runOnlyOnce));
}

void Orvanta::stopAdBreakLogic() {
  if (!adBreakTimer_) {
    log("AdBreak Coroutine is Null so there is nothing to Stop.");
    return;
  }
  stop_routine(adBreakTimer_);
  adBreakTimer_ = {};
  log("AdBreak Coroutine Stopped.");
}

void Orvanta::logEvent(const std::string& eventName) { FirebaseManager::Instance().logEvent(eventName); }

void Orvanta::logEventWithStringValueParameter(const std::string& eventName, const std::string& parameterName,
                                               const std::string& parameterValue) {
  FirebaseManager::Instance().LogEventWithStringValueParameter(eventName, parameterName, parameterValue);
}

void Orvanta::logEventWithIntValueParameter(const std::string& eventName, const std::string& parameterName,
                                            long parameterValue) {
  FirebaseManager::Instance().logEventWithIntValueParameter(eventName, parameterName, parameterValue);
}

void Orvanta::logLevelProgression(FirebaseManager::LevelStatus levelStatus,
                                  FirebaseManager::LevelType levelType, int LevelNumber,
                                  FirebaseManager::LevelFailReason levelFailReason) {
  FirebaseManager::Instance().logLevelProgression(levelStatus, levelType, LevelNumber, levelFailReason);
}

void Orvanta::logPowerUpUsage(FirebaseManager::PowerUpNames PowerUpNameStanderdized,
                              const std::string& powerUpNameAsPerGame) {
  FirebaseManager::Instance().logPowerUpUsage(PowerUpNameStanderdized, powerUpNameAsPerGame);
}

long Orvanta::getRemoteLong(const std::string& key, long DefaultValue) {
  return FirebaseManager::Instance().GetRemoteLong(key, DefaultValue);
}
bool Orvanta::getRemoteValuebool(const std::string& key, bool DefaultValue) {
  return FirebaseManager::Instance().GetRemoteValueBool(key, DefaultValue);
}
double Orvanta::getValueDouble(const std::string& key, double DefaultValue) {
  return FirebaseManager::Instance().GetRemoteValueDouble(key, DefaultValue);
}
std::string Orvanta::getValueString(const std::string& key, const std::string& DefaultValue) {
  return FirebaseManager::Instance().GetRemoteValueString(key, DefaultValue);
}

void Orvanta::setFirebaseRemoteFuntionsForGameLogic(
    FirebaseManager::CustomDefaultsHook customRemoteValuesFuntion,
    FirebaseManager::PullHook PullGameLogicRemoteFuntion) {
  FirebaseManager::Instance().setFirebaseRemoteValuesGameLogicFN(std::move(customRemoteValuesFuntion),
                                                                 std::move(PullGameLogicRemoteFuntion));
}

void Orvanta::setByteFuntionsForGameLogic(Callback PullGameLogicRemoteFuntion) {
  ByteBrewHelper* helper = ByteBrewHelper::Instance();
  if (!helper) {
    byteBrewHelperRemoteFuntion = std::move(PullGameLogicRemoteFuntion);
    log("ByteBerewHelper Instance Was Null. Will Initialize it Later.");
    return;
  }
  if (!EnableByteBrew) {
    log("ByteBrew is Used but Disabled from Orvanta Prefab. Enable it to avoid major issues.");
    return;
  }
  helper->setRemoteConfigOnSuccess(std::move(PullGameLogicRemoteFuntion));
  callByteBrewRemoteOnce = true;
}

void Orvanta::EnableByteBrewAndAppsFlyer() {
  if (EnableByteBrew) {
    if (engine::GameObject* obj = ByteBrewHelperObj.get()) obj->set_active(true);
    ByteBrewHelper* helper = ByteBrewHelper::Instance();
    if (helper && byteBrewHelperRemoteFuntion && !callByteBrewRemoteOnce) {
      callByteBrewRemoteOnce = true;
      helper->setRemoteConfigOnSuccess(byteBrewHelperRemoteFuntion);
      log("ByteBrew Remote is Set.");
    }
  }
  if (EnableAppsflyer) {
    if (engine::GameObject* obj = AppsFlyerObj.get()) obj->set_active(true);
    Orvanta_AppsFlyer::Instance().initAppsFlyer();
  }
}
