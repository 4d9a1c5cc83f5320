/*
 * Keeps one live ad facade registered and does the work around the ads: connectivity checks,
 * logging, pause and ad-break timing, and the forwarding of analytics and remote values. The first
 * facade created takes the live slot, which the static accessors read until that same object is
 * destroyed. Creation subscribes to scene and focus events, and destruction removes both
 * listeners. The app-open release and the ad-break period run as engine routines, tracked by ids
 * so that they can be stopped. Analytics calls go straight to FirebaseManager, while a ByteBrew
 * hook is kept here if its helper does not exist yet.
 */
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
#include "game/ads/ad_revenue_reporter.hpp"
#include "game/ads/admob_rv_inter.hpp"
#include "game/ads/banner_driver_probe.hpp"
#include "game/ads/interestitials_manager.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "game/scenes/no_internet_dialog_builder.hpp"
#include "game/services/byte_brew_helper.hpp"
#include "game/services/live_instance.hpp"
#include "game/services/orvanta_apps_flyer.hpp"
#include "sdk/ads/ad_networks.hpp"

namespace {
engine::Ref<Orvanta> live_orvanta;
}

Orvanta& Orvanta::Instance() { return live_instance_or_bare(live_orvanta, "Orvanta"); }
Orvanta* Orvanta::instance_or_null() { return find_live_instance(live_orvanta); }

void Orvanta::on_created() {
  // A later duplicate leaves the slot alone, so callers keep reaching the facade that already
  // holds the state.
  if (!live_orvanta) live_orvanta = this;
  install_banner_driver_probe(engine());
  // Starts the interstitial cool-down basis at creation time, before any ad has been shown.
  lastAdShownTime = engine().service<engine::WallClock>().now_utc();
  scene_listener_ =
      engine().scenes().scene_loaded.add([this](engine::Scene& scene) { on_scene_loaded(scene.name()); });
  // A duplicate subscribes as well, so the handler compares itself with the live instance;
  // otherwise one focus change would be handled twice.
  focus_listener_ = engine().service<engine::Application>().focus_changed.add([this](bool focus) {
    if (instance_or_null() == this) OnApplicationFocus(focus);
  });
}

void Orvanta::pauseOpenAdsTemporarily() {
  pauseOpenAds = true;
  log("Temporary OpenAds Paused Enabled");
}

void Orvanta::enableOpenAdsWhichWereTemporarilyPaused() {
  log("Call sent to Enable Temporary OpenAds Paused");
  // Stopping the pending release restarts the countdown: calls at 0 s and 10 s lift the pause at
  // 25 s, not at 15 s.
  if (open_ad_release_) stop_routine(open_ad_release_);
  // The facade goes in as a parameter because a coroutine copies its parameters into its frame,
  // whereas captures would die with the temporary lambda.
  open_ad_release_ = start_routine([](Orvanta* self) -> engine::Routine {
    co_await engine::wait_seconds(15);
    self->pauseOpenAds = false;
    // Forgets the finished routine, so the next call does not try to stop it.
    self->open_ad_release_ = {};
    self->log("Temporary OpenAds Paused Disabled");
  }(this));
}

void Orvanta::on_destroyed() {
  engine().scenes().scene_loaded.remove(scene_listener_);
  // The application service is looked up in the form that may return null, since it can be absent
  // during teardown.
  if (auto* app = engine().find_service<engine::Application>()) app->focus_changed.remove(focus_listener_);
  if (live_orvanta.get() == this) live_orvanta = nullptr;
}

void Orvanta::on_scene_loaded(const std::string& scene_name) { currentActiveSceneName = scene_name; }

// True means the caller may go on, either because a network is reachable or because the check is
// switched off. False means the dialog is up and the game clock runs at a tenth of its speed until
// disableNoInternetDialog is called.
bool Orvanta::checkForNoInternetDialog() {
  if (checkForInternetOnly()) {
    log("Network Aavailable.");
    return true;
  }
  // The event is sent at the first offline check only, and it comes before the switch below, so it
  // is sent even when the dialog is disabled.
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
  // Sets the scale to 1 whatever it was before, even if no dialog was ever built.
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

// Reads the reported reachability only and sends no request; every state except NotReachable
// counts as online.
bool Orvanta::checkForInternetOnly() const {
  return engine().service<engine::Application>().internet_reachability() !=
         engine::NetworkReachability::NotReachable;
}


// The review gate and its hand-on to the store's sheet live with the review prompts.

void Orvanta::setAdBreakCallBack(Callback YourAdBreakFuntion, bool runOnlyOnce) {
  // Checked before anything is stored, so a refused call leaves an earlier callback and its timer
  // as they were.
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
    // The period is read anew for each timer, so a changed AdBreakTimer applies from the next
    // period, not the one being waited for.
    co_await engine::wait_seconds(self->AdBreakTimer);
    if (self->adBreakCallBack) self->adBreakCallBack();
    if (once) {
      self->log("AdBreak Set to Run Only Once.");
      co_return;
    }
    // The successor starts after the callback has returned, so time spent in the callback is added
    // to the interval.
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
  // This test comes before the EnableByteBrew one, so without a helper the hook is kept even when
  // ByteBrew is disabled. A second call replaces the kept hook.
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
  // Set only when the hook went directly to the helper, not when it was kept above.
  callByteBrewRemoteOnce = true;
}
