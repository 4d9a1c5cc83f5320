/*
 * Loads and shows AdMob's rewarded interstitial and turns its events into callbacks for the
 * caller. A show stores the two callbacks and hands the unit a set of handlers; the close handler
 * picks the outcome from the reward seen before it, while a missing ad or a failed opening counts
 * as failure. None of these paths runs a callback directly: each sets marks and queues
 * serve_next_frame, which runs what is marked and then starts the delayed reload.
 */
#include "game/ads/admob_rv_inter.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "game/ads/ad_data.hpp"
#include "game/services/orvanta_apps_flyer.hpp"
#include "game/ads/ad_revenue_reporter.hpp"
#include "sdk/ads/interstitial_units.hpp"
#include "sdk/core/main_thread_queue.hpp"

using ad_data::Format;
using ad_data::Status;

AdmobRVInter& AdmobRVInter::Instance() { return engine::current_engine().service<AdmobRVInter>(); }

sdk::InterstitialAdUnit& AdmobRVInter::unit() {
  return engine_.service<sdk::InterstitialUnits>().admob_rewarded_interstitial;
}

void AdmobRVInter::log(const std::string& msg) { Orvanta::Instance().log(msg); }

void AdmobRVInter::loadAdmobRVInter() {
  // An ad already received must survive the start-up's load once the network has started.
  if (FirebaseManager::Instance().isQualityPoor() || CurrentlyTheAdIsBeingLoaded || unit().is_ready()) return;
  // Stays up after a successful load and falls when the ad is displayed, closes, or fails to load
  // or open, so a second request is turned away in between.
  CurrentlyTheAdIsBeingLoaded = true;
  ad_data::admob(Status::AdRequest, Format::RewardedInterestitial);
  unit().load({.loaded = [this](const std::string& source) {
                 log("Rewarded interstitial ad loaded with response : " + source);
               },
               .failed = [this](const std::string& error) {
                 log("rewarded interstitial ad failed to load an ad with error : " + error);
                 CurrentlyTheAdIsBeingLoaded = false;
               }});
}

void AdmobRVInter::invokeLoadAd() {
  // The guards in loadAdmobRVInter are tested when the wait ends, not now. The first retry waits 2
  // seconds, the fourth 16.
  backOff.retry([this] { loadAdmobRVInter(); });
}

// Goes to the service directly because unit() is not const.
bool AdmobRVInter::isRewardedIntertitialAvailable() const {
  return engine_.service<sdk::InterstitialUnits>().admob_rewarded_interstitial.is_ready();
}

// True means only that the show was handed to the unit; the outcome still arrives through the
// callbacks.
bool AdmobRVInter::showAdmobRVInter(Orvanta::Placeholders, Callback rewardedAdCompleted,
                                    Callback rewardedFailedCallback) {
  rvCompletedCallBack = std::move(rewardedAdCompleted);
  rvFailedCallBack = std::move(rewardedFailedCallback);
  if (!unit().is_ready()) {
    log("Admob RV Inter Failed to Show. Either it is Null of is not Able to Show. Trying to Load Again.");
    adFailed = true;
    // The queued run comes on a later frame, so the reload mark set after this line is still seen.
    serve_next_frame();
    invokeLoadCall = true;
    ad_data::admob(Status::AdFailedToShow, Format::RewardedInterestitial);
    return false;
  }
  // A reward left over from an earlier show must not count for this one.
  adRewarded = false;
  RegisterEventHandlers(unit());
  return true;
}

void AdmobRVInter::RegisterEventHandlers(sdk::InterstitialAdUnit& ad) {
  sdk::InterstitialShowCallbacks on;
  on.displayed = [this] {
    CurrentlyTheAdIsBeingLoaded = false;
    // The pause is taken only once the ad is on screen, so the failed_to_display handler has none
    // to lift.
    Orvanta::Instance().pauseOpenAdsTemporarily();
    log("Admob Rewarded interstitial ad recorded an impression.");
  };
  on.paid = [this](double revenue) {
    const sdk::AdMobPaidValue value = ad_data::admob_paid_value(revenue);
    log(fmt::format("Rewarded interstitial ad paid {0} {1}.", value.value_micros / 1'000'000, value.currency_code));
    ad_data::paid(Format::RewardedInterestitial, value);
  };
  on.clicked = [this] {
    log("Rewarded interstitial ad was clicked.");
    ad_data::admob(Status::AdClick, Format::RewardedInterestitial);
  };
  // The reward notification handed over with the show.
  on.rewarded = [this] { adRewarded = true; };
  on.closed = [this] {
    Orvanta::Instance().enableOpenAdsWhichWereTemporarilyPaused();
    log("Rewarded interstitial ad full screen content closed.");
    if (adRewarded) {
      adRewarded = false;
      adCompleted = true;
    } else {
      adFailed = true;
    }
    CurrentlyTheAdIsBeingLoaded = false;
    invokeLoadCall = true;
    serve_next_frame();
  };
  on.failed_to_display = [this](const std::string& error) {
    CurrentlyTheAdIsBeingLoaded = false;
    adFailed = true;
    log("Rewarded interstitial ad failed to open full screen content with error : " + error);
    invokeLoadCall = true;
    serve_next_frame();
  };
  // The placement comes from the facade; the one passed to showAdmobRVInter is not read.
  ad.show(std::move(on), std::string(member_name(Orvanta::Instance().Placeholder_RVInter)));
}

void AdmobRVInter::serve_next_frame() {
  engine_.service<sdk::MainThreadQueue>().post_after(0, [this] {
    // Each mark falls before its action runs, so another queued run finds nothing due unless
    // something was marked anew.
    if (adCompleted) {
      adCompleted = false;
      if (rvCompletedCallBack) rvCompletedCallBack();
    }
    if (adFailed) {
      adFailed = false;
      if (rvFailedCallBack) rvFailedCallBack();
    }
    if (invokeLoadCall) {
      invokeLoadCall = false;
      invokeLoadAd();
    }
  });
}
