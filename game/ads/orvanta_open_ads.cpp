// The framework's side of the app-open ads: the hand-over from remote configuration to the
// launch road, and the resume trigger on the app's focus changes.

#include "engine/core/engine.hpp"
#include "game/ads/admob_rv_inter.hpp"
#include "game/ads/open_ads_manager.hpp"
#include "game/ads/orvanta.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "game/services/firebase_manager.hpp"

namespace {
constexpr double firebase_backup_seconds = 5;
}

// The first caller wins: it clears canCallStartUpScene, so a later call only logs, unless the flag
// is set again elsewhere.
void Orvanta::StartOpenAdLogic(const std::string& msg) {
  FirebaseManager& firebase = FirebaseManager::Instance();
  if (firebase.canCallStartUpScene) {
    OpenAdsManager::Instance().StartOpenAdLogic = true;
    firebase.canCallStartUpScene = false;
    log("CanCallStartupScene from " + msg);
  } else {
    log("Cannot Call StartOpenAdLogic because of the check.: " + msg);
  }
  // The backup timer is stopped in both branches, since once anyone has got here it has nothing
  // left to do.
  if (firebase_backup_) stop_routine(firebase_backup_);
  firebase_backup_ = {};
}

// Stopping a running timer first keeps at most one alive; a second call starts the five seconds
// afresh.
void Orvanta::startFirebaseBackupCoroutine() {
  if (firebase_backup_) stop_routine(firebase_backup_);
  // The pointer is passed as a parameter because a coroutine copies its parameters into its frame.
  // A capture would live in the temporary lambda, which is gone by the time the wait ends.
  firebase_backup_ = start_routine([](Orvanta* self) -> engine::Routine {
    co_await engine::wait_seconds(firebase_backup_seconds);
    // Cleared before StartOpenAdLogic, which would otherwise stop the very routine it is being
    // called from.
    self->firebase_backup_ = {};
    self->log("Firebase Fail Safe Applied.");
    self->StartOpenAdLogic("Call from Timer Logic");
  }(this));
}

bool Orvanta::getShowMultipleOpenAds() {
  const Placeholder* open_ads = PlaceholderReader::Instance().getPlceHolderObj("OpenAds");
  if (!open_ads) {
    log("OpenAd Json Object is Null. Check JSON");
    return false;
  }
  if (!open_ads->OpenAd.ShowOnResume) {
    log("OpenAds are Disabled on Resume from Json");
    return false;
  }
  return true;
}

// The rewarded-interstitial manager comes to life with its object.
void Orvanta::enabelRVInterAds() { AdmobRVInter::Instance(); }

// Uses instance_or_null so that asking does not bring the manager to life; without one the answer
// is false.
bool Orvanta::isSceneMainMenu() const {
  const OpenAdsManager* manager = OpenAdsManager::instance_or_null();
  return manager && manager->mainMenuSet;
}

// The first focus event is swallowed whatever its value, so a resume ad can come from the second
// event at the earliest.
void Orvanta::OnApplicationFocus(bool focus) {
  if (FocusCounter == 0) {
    FocusCounter = 1;
    return;
  }
  if (!checkForInternetOnly()) return;
  if (!focus) {
    log("The App is in Bckground");
    return;
  }
  log("The App is No Longer in Bckground");
  // A pause costs this return to the app its ad: the release is requested here, and a later return
  // may show one.
  if (pauseOpenAds) {
    log("Cannot Show Open Ads because they are Temporarily Disabled.");
    enableOpenAdsWhichWereTemporarilyPaused();
    return;
  }
  if (!AdsSDKInitialized) return;
  log("Show OpenAds on State Changed.");
  const Placeholder* open_ads = PlaceholderReader::Instance().getPlceHolderObj("OpenAds");
  if (!open_ads) {
    log("OpenAds OnResume Json Object is Null. Check JSON");
    return;
  }
  if (!open_ads->OpenAd.ShowOnResume) {
    log("OpenAds OnResume are Disabled from Json");
    return;
  }
  // AdMob is checked at once, while other networks go through the one-second wait below.
  if (open_ads->OpenAd.Network == network_code::admob) {
    if (isBannerClicked) {
      isBannerClicked = false;
      enableOpenAdsWhichWereTemporarilyPaused();
    }
    OpenAdsManager::Instance().checkForOpenAdsOnStateChanged(true);
    return;
  }
  start_routine(resume_after_a_second());
}

engine::Routine Orvanta::resume_after_a_second() {
  co_await engine::wait_seconds(1);
  // Both flags are tested again because a pause may have begun during the second's wait.
  if (AdsSDKInitialized && !pauseOpenAds) OpenAdsManager::Instance().checkForOpenAdsOnStateChanged(true);
}
