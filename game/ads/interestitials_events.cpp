// The interstitial loads and what each network event does to the framework: availability flags,
// the last-ad time, the full-screen flag, the open-ad pause, the closed callback, the double ad
// and analytics.

#include "engine/core/engine.hpp"
#include "game/ads/ad_data.hpp"
#include "game/ads/full_screen_state.hpp"
#include "game/ads/interestitials_manager.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "game/services/orvanta_apps_flyer.hpp"
#include "sdk/ads/interstitial_units.hpp"
#include "sdk/core/main_thread_queue.hpp"

using ad_data::Format;
using ad_data::Status;

// Each unit is tested by its own flag, so one missing ad does not reload the others. When
// isQualityPoor answers true nothing is requested and no retry is scheduled here.
void InterestitialsManager::loadInterestitials() {
  if (FirebaseManager::Instance().isQualityPoor()) return;
  const PlaceholderReader& reader = PlaceholderReader::Instance();
  const Orvanta& framework = Orvanta::Instance();
  auto& units = engine_.service<sdk::InterstitialUnits>();
  if (reader.areInterAdmob && !AdmobAdAvailable) {
    ad_data::admob(Status::AdRequest, Format::Interestitial);
    loadAdmobInterAd();
    log("Call Sent to Load Admob Inter 1");
  }
  if (reader.areInterMax && !MaxAdAvailable)
    request_max(units.max, framework.ApplovoinInterestitialUnitID, "Call Sent to Load Max Inter 1");
  if (reader.DoubleAdsEnabled && !DoubleAdAvailable)
    request_max(units.max_double, framework.ApplovoinInterestitialUnitIDWithoutAdmob,
                "Call Sent to Load Max Inter 2");
}

void InterestitialsManager::request_max(sdk::InterstitialAdUnit& unit, const std::string& unit_id,
                                        const char* message) {
  // The unit id is copied into both handlers because they can run after this call has returned; it
  // tells the shared event methods which of the two MAX units spoke.
  unit.load({.loaded = [this, unit_id](const std::string& source) { MaxOnInterstitialLoadedEvent(unit_id, source); },
             .failed = [this, unit_id](const std::string& why) { MaxOnInterstitialLoadFailedEvent(unit_id, why); }});
  ad_data::max(Status::AdRequest, Format::Interestitial);
  log(message);
}

void InterestitialsManager::loadAdmobInterAd() {
  sdk::InterstitialAdUnit& unit = engine_.service<sdk::InterstitialUnits>().admob;
  unit.discard();
  AdmobAdAvailable = true;  // loading counts: no second request while this one runs
  unit.load({.loaded = [this](const std::string&) { log("AdmobInterHandleAdLoaded event received"); },
             .failed =
                 [this](const std::string& message) {
                   log("AdmobInterHandleFailedToReceiveAd event received with message: " + message);
                   // Lets the next loadInterestitials ask AdMob again; unlike a failed MAX load,
                   // this schedules no retry of its own.
                   AdmobAdAvailable = false;
                 }});
}

bool InterestitialsManager::show_admob(sdk::InterstitialAdUnit& unit) {
  // Paused before the ad opens, so both ways out of the show, the close and the failure to
  // display, have to lift the pause.
  Orvanta::Instance().pauseOpenAdsTemporarily();
  sdk::InterstitialShowCallbacks on;
  on.displayed = [this] {
    log("AdmobInterHandleAdOpening event received");
    log("AdmobInterHandleAdRecorded event received");
  };
  on.closed = [this] { on_admob_closed(); };
  on.clicked = [this] {
    log("AdmobInterHandleAdClicked event received");
    ad_data::admob(Status::AdClick, Format::Interestitial);
  };
  on.failed_to_display = [this](const std::string& message) {
    log("AdmobInterHandleAdFailedToShowAd event received with error: " + message);
    AdmobAdAvailable = false;
    Orvanta::Instance().enableOpenAdsWhichWereTemporarilyPaused();
  };
  on.paid = [this](double revenue) {
    // Moves the last-ad time, so the cool-down already runs while the ad is open; the close starts
    // it afresh.
    full_screen_state::paid();
    const sdk::AdMobPaidValue value = ad_data::admob_paid_value(revenue);
    ad_data::admob(Status::AdPaid, Format::Interestitial, value);
    Orvanta_AppsFlyer::Instance().trackAdmobRevenue(value, Format::Interestitial);
  };
  unit.show(std::move(on), std::string(member_name(Orvanta::Instance().Placeholder_Inter)));
  return true;
}

// Every handler carries the unit id, because both MAX units share the same event methods and these
// choose the flag and ad source by it. True means the show was handed over, not that the ad
// opened.
bool InterestitialsManager::show_max(sdk::InterstitialAdUnit& unit, const std::string& unit_id) {
  Orvanta::Instance().pauseOpenAdsTemporarily();
  sdk::InterstitialShowCallbacks on;
  on.displayed = [this, unit_id] { MaxOnInterstitialDisplayedEvent(unit_id); };
  on.closed = [this, unit_id] { MaxOnInterstitialHiddenEvent(unit_id); };
  on.clicked = [this, unit_id] { MaxOnInterstitialClickedEvent(unit_id); };
  on.failed_to_display = [this, unit_id](const std::string& why) {
    MaxOnInterstitialAdFailedToDisplayEvent(unit_id, why);
  };
  on.paid = [this, unit_id](double revenue) { MaxOnAdRevenuePaidEvent(unit_id, revenue); };
  unit.show(std::move(on), std::string(member_name(Orvanta::Instance().Placeholder_Inter)));
  return true;
}

void InterestitialsManager::on_admob_closed() {
  // Must fall before loadInterestitials below, which would otherwise take AdMob as still supplied
  // and skip its request.
  AdmobAdAvailable = false;
  log("AdmobInterHandleAdClosed event received");
  full_screen_state::closed();
  loadInterestitials();
  interAdClosed = true;
  Orvanta::Instance().enableOpenAdsWhichWereTemporarilyPaused();
  // The caller's callback waits for the next frame, by which time the reload has been considered
  // and the open-ad pause lifted.
  engine_.service<sdk::MainThreadQueue>().post_after(0, [this] { serve_admob_close(); });
}

void InterestitialsManager::serve_admob_close() {
  // The flag lets one queued run serve the close; a further run finds it lowered.
  if (!interAdClosed) return;
  interAdClosed = false;
  run_pending_closed();
}

void InterestitialsManager::run_pending_closed() {
  // Taken out of the member before it runs, so it runs once, and a callback that asks for another
  // interstitial can store a new one without it being wiped afterwards.
  Callback closed = std::move(InterAdClosedCallBack);
  InterAdClosedCallBack = {};
  if (closed) closed();
}

// A mediation may report a unit this framework never asked for; such an event changes nothing.
bool InterestitialsManager::requested_unit(const std::string& unit) {
  const Orvanta& framework = Orvanta::Instance();
  if (unit == framework.ApplovoinInterestitialUnitID || unit == framework.ApplovoinInterestitialUnitIDWithoutAdmob)
    return true;
  log("Event for an interstitial unit never requested: " + unit);
  return false;
}

std::string InterestitialsManager::ad_source_of(const std::string& unit) const {
  // Any id but the first unit's counts as the double unit, so the callers check requested_unit
  // beforehand.
  return unit == Orvanta::Instance().ApplovoinInterestitialUnitID ? max_ad_source_ : double_ad_source_;
}

void InterestitialsManager::MaxOnInterstitialLoadedEvent(const std::string& unit, const std::string& networkName) {
  const Orvanta& framework = Orvanta::Instance();
  if (unit == framework.ApplovoinInterestitialUnitID) {
    MaxAdAvailable = true;
    // Kept because the click and revenue reports name the source and their handlers are not given
    // it.
    max_ad_source_ = networkName;
    log("Max Inter Ad Loaded 1 with Network:" + networkName);
  } else if (unit == framework.ApplovoinInterestitialUnitIDWithoutAdmob) {
    DoubleAdAvailable = true;
    double_ad_source_ = networkName;
    log("Max Inter Ad Loaded 2 with Network:" + networkName);
  }
}

void InterestitialsManager::MaxOnInterstitialLoadFailedEvent(const std::string& unit, const std::string& message) {
  if (!requested_unit(unit)) return;
  const Orvanta& framework = Orvanta::Instance();
  log("InterHandleFailedToReceiveAd event received with message: " + message);
  if (unit == framework.ApplovoinInterestitialUnitID) {
    MaxAdAvailable = false;
    log("Max Inter Ad Load Failed 1");
  } else if (unit == framework.ApplovoinInterestitialUnitIDWithoutAdmob) {
    DoubleAdAvailable = false;
    log("Max Inter Ad Load Failed 2");
  }
  // The retry covers every unit in use whose flag is down, not just the failed one. Both units and
  // failed displays share one count: if the run's first failure is the first unit's and the next
  // is the double unit's, the waits are 2 and 4 seconds.
  backOff.retry([this] { loadInterestitials(); });
}

// Only logged: the open-ad pause was set before the show, and the showing mark waits for the paid
// event.
void InterestitialsManager::MaxOnInterstitialDisplayedEvent(const std::string&) {
  log("InterHandleAdOpening event received");
}

void InterestitialsManager::MaxOnInterstitialClickedEvent(const std::string& unit) {
  if (!requested_unit(unit)) return;
  ad_data::max(Status::AdClick, Format::Interestitial,
               ad_data::max_ad_info(unit, ad_source_of(unit), Format::Interestitial, 0));
}

void InterestitialsManager::MaxOnInterstitialAdFailedToDisplayEvent(const std::string& unit, const std::string&) {
  if (!requested_unit(unit)) return;
  // Lifts the pause that show_max took before handing the ad over.
  Orvanta::Instance().enableOpenAdsWhichWereTemporarilyPaused();
  if (unit == Orvanta::Instance().ApplovoinInterestitialUnitID)
    MaxAdAvailable = false;
  else
    DoubleAdAvailable = false;
  backOff.retry([this] { loadInterestitials(); });
}

void InterestitialsManager::MaxOnInterstitialHiddenEvent(const std::string& unit) {
  if (!requested_unit(unit)) return;
  Orvanta& framework = Orvanta::Instance();
  log("InterHandleAdClosed event received");
  full_screen_state::closed();
  // Runs within the event itself, while open ads are still paused; AdMob's close waits a frame
  // instead.
  run_pending_closed();
  framework.enableOpenAdsWhichWereTemporarilyPaused();
  if (unit != framework.ApplovoinInterestitialUnitID) {
    DoubleAdAvailable = false;
    // After a pair, the first ad's flag fell at its own close, so this call can refill both MAX
    // units.
    loadInterestitials();
    return;
  }
  MaxAdAvailable = false;
  // A second ad follows a first MAX one at a placement with double ads, never a double ad itself.
  const std::string placement(member_name(framework.Placeholder_Inter));
  // The double ad's own close returns above, so a chain ends after two ads.
  if (interTemp && interTemp->Inter.DoubleAds && interTemp->Inter.Network != network_code::double_inter) {
    // Sends the show down the double-ad path, which skips the cool-down; the cool-down was
    // restarted at the top of this close and would otherwise hold the second ad back.
    showDoubleAd = true;
    log("Showing Double Ads. For " + placement);
    // The empty callback leaves the stored one untouched; the caller's has already run above.
    ShowInterestitial({});
  } else {
    log("No Double Ads Enabled." + placement);
    loadInterestitials();
  }
}

void InterestitialsManager::MaxOnAdRevenuePaidEvent(const std::string& unit, double revenue) {
  if (!requested_unit(unit)) return;
  // An id outside the two configured units returns before this, so a foreign ad neither restarts
  // the cool-down nor marks an ad as showing.
  full_screen_state::paid();
  const sdk::MaxAdInfo info = ad_data::max_ad_info(unit, ad_source_of(unit), Format::Interestitial, revenue);
  ad_data::max(Status::AdPaid, Format::Interestitial, info);
  Orvanta_AppsFlyer::Instance().trackMaxRevenue(info, Format::Interestitial);
}
