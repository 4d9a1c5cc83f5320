// The facade's full-screen requests: the checks every interstitial, rewarded video and rewarded
// interstitial passes in order before a format manager decides, the availability queries, and the
// first loads once the game has initialised the framework.

#include <exception>

#include "engine/core/engine.hpp"
#include "engine/device/application.hpp"
#include "game/ads/admob_rv_inter.hpp"
#include "game/ads/interestitials_manager.hpp"
#include "game/ads/orvanta.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "game/ads/rv_manager.hpp"

namespace {
constexpr const char* rewarded_unavailable_offline =
    "Rewarded Videos are Not Available. Check your Internet Connection.";
constexpr const char* rewarded_unavailable = "Rewarded Videos are Not Available. Check your internet connection.";
}  // namespace

// False means no interstitial was handed over or the manager refused it. On each refusal made here
// interAdClosed is dropped without being called, so a caller that waits for it must carry on by
// itself when it gets false.
bool Orvanta::ShowInterestitial(Placeholders placeHolderName, const std::string& subPlaceholder,
                                Callback interAdClosed) {
  try {
    // The connection check comes before the placement is recorded, so a request refused here or on
    // a poor device leaves Placeholder_Inter and Inter_subPlaceholder at the previous request's
    // values.
    if (!checkForNoInternetDialog()) {
      log("No Internet to Show Inter Ads");
      return false;
    }
    if (FirebaseManager::Instance().isQualityPoor()) return false;
    Placeholder_Inter = placeHolderName;
    Inter_subPlaceholder = subPlaceholder;
    log("Trying to show ad for " + std::string(member_name(placeHolderName)));
    if (!AdsSDKInitialized) {
      quitNotInitialised();
      return false;
    }
    return InterestitialsManager::Instance().ShowInterestitial(std::move(interAdClosed));
  } catch (const std::exception& e) {
    log(std::string("Exception While Showing Inter ") + e.what());
    return false;
  }
}

// Asking for an ad before initOrvanta ends the app instead of failing quietly. The callers still
// return straight after this call, so nothing further runs on the uninitialised managers.
void Orvanta::quitNotInitialised() {
  log("!!!!SDK is not Initialized. Make sure you have called init funtion.!!!");
  engine().service<engine::Application>().quit();
}

// There is no result, and neither callback runs when one of the checks here turns the request
// down. Unlike ShowInterestitial, the placement is recorded before any check, so even a refused
// request replaces the previous one.
void Orvanta::showRewardedVideoAds(Placeholders placeHolderName, const std::string& subPlaceholder,
                                   Callback rewardedAdCompleted, Callback rewardedFailedCallback) {
  try {
    Placeholder_RV = placeHolderName;
    RV_subPlaceholder = subPlaceholder;
    log("Trying to show ad for " + std::string(member_name(placeHolderName)));
    // initOrvanta sets both flags in one statement and applyStartValues clears both, so a request
    // made before initialisation finds both false and quits the app.
    if (!SDKInitCallSent) {
      if (!AdsSDKInitialized) quitNotInitialised();
      return;
    }
    // Tested before the connection, so a poor device gets neither the no-internet check nor a
    // toast.
    if (FirebaseManager::Instance().isQualityPoor()) return;
    if (!checkForNoInternetDialog()) {
      _ShowAndroidToastMessage(rewarded_unavailable_offline);
      return;
    }
    // Both callbacks have been moved into the manager by the time it answers; on false only the
    // toast is left to do here.
    if (!RVManager::Instance().showRewardedVideoAds(std::move(rewardedAdCompleted),
                                                    std::move(rewardedFailedCallback)))
      _ShowAndroidToastMessage(rewarded_unavailable);
  } catch (const std::exception& e) {
    log(std::string("Exception While Showing RVs ") + e.what());
  }
}

// The document's "RVInters" entry decides for all placements whether this format is on and which
// network serves it; placeHolderName is only recorded and passed along.
void Orvanta::showRVInter(Placeholders placeHolderName, const std::string& subPlaceholder,
                          Callback rewardedAdCompleted, Callback rewardedFailedCallback) {
  try {
    Placeholder_RVInter = placeHolderName;
    RVInter_subPlaceholder = subPlaceholder;
    if (!SDKInitCallSent) {
      if (!AdsSDKInitialized) quitNotInitialised();
      return;
    }
    if (FirebaseManager::Instance().isQualityPoor()) return;
    if (!checkForNoInternetDialog()) {
      _ShowAndroidToastMessage(rewarded_unavailable);
      return;
    }
    // The lookup gives null until a placement document has been read, which counts here as the
    // format being switched off.
    const Placeholder* global = PlaceholderReader::Instance().getPlceHolderObj("RVInters");
    if (!global || !global->RVInter.Enabled) {
      log("Rewarded Inters are Nor Admob or They are Not Enabled.");
      return;
    }
    // The AdMob branch ends here whether or not the ad was shown: a refusal gives a toast, not a
    // rewarded video. Another network's code falls through to showRewardedVideoAds, which runs its
    // own checks again and records the placement as a rewarded-video one too.
    if (global->RVInter.Network == network_code::admob) {
      if (!AdmobRVInter::Instance().showAdmobRVInter(placeHolderName, std::move(rewardedAdCompleted),
                                                     std::move(rewardedFailedCallback)))
        _ShowAndroidToastMessage(rewarded_unavailable_offline);
      return;
    }
    // Only AdMob serves rewarded interstitials: any other network serves a rewarded video instead.
    showRewardedVideoAds(placeHolderName, RVInter_subPlaceholder, std::move(rewardedAdCompleted),
                         std::move(rewardedFailedCallback));
  } catch (const std::exception& e) {
    log(std::string("Exception While Showing RV Inter ") + e.what());
  }
}

// The availability queries skip the initialisation, quality and connection checks of the show
// methods, so true does not promise that a show request will pass them.
bool Orvanta::isInterestitialAvailable(Placeholders placeholder, bool loadNewRV) {
  return InterestitialsManager::Instance().isInterestitialReadyToShow(placeholder, loadNewRV);
}

bool Orvanta::isRewardedVideoAvailable(Placeholders placeholder, bool loadNewInter) {
  return RVManager::Instance().isRewardedVideoAdAvailable(placeholder, loadNewInter);
}

// An exception counts as no ad available; the two queries above let theirs reach the caller.
bool Orvanta::isRewardedInterestitialAvailble() {
  try {
    return AdmobRVInter::Instance().isRewardedIntertitialAvailable();
  } catch (const std::exception&) {
    return false;
  }
}

// Each network's first ads; the start-up road calls this again once the networks have started,
// and units that already hold or load an ad ignore a second request.
void Orvanta::preloadFullScreenAds() {
  // These two managers are asked without looking at the document here, while the rewarded
  // interstitial is loaded only when its entry is enabled and names AdMob, the same condition
  // showRVInter needs to show one.
  InterestitialsManager::Instance().loadInterestitials();
  RVManager::Instance().loadRewardedVideoAds();
  if (const Placeholder* global = PlaceholderReader::Instance().getPlceHolderObj("RVInters");
      global && global->RVInter.Enabled && global->RVInter.Network == network_code::admob)
    AdmobRVInter::Instance().loadAdmobRVInter();
}
