// Loading and showing app-open ads, their events, and the resume decision.

#include <fmt/format.h>

#include <chrono>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/ads/ad_data.hpp"
#include "game/ads/ad_revenue_reporter.hpp"
#include "game/ads/open_ads_manager.hpp"
#include "game/ads/orvanta.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "game/services/firebase_manager.hpp"
#include "sdk/ads/ad_networks.hpp"

namespace {

// An app-open impression's revenue takes the one revenue road (kept back until the menu is set).
void report_open_ad_revenue(bool on_max, double revenue) {
  // Takes the network as an argument instead of reading the settings, so revenue goes to the
  // network that was chosen when the ad was shown.
  const Orvanta& framework = Orvanta::Instance();
  if (on_max)
    AdRevenueReporter::reportMaxRevenue(FirebaseManager::AdFormats::OpenAd, framework.Placeholder_OpenAd, "OpenAd",
                                        ad_data::max_ad_info(framework.ApplovinOpenAdID, "AppLovin",
                                                             FirebaseManager::AdFormats::OpenAd, revenue));
  else
    AdRevenueReporter::reportAdmobRevenue(FirebaseManager::AdFormats::OpenAd, framework.Placeholder_OpenAd, "OpenAd",
                                          ad_data::admob_paid_value(revenue));
}

constexpr int resume_spacing_seconds = 30;
// Preload requests a run of failures may make before they stop.
constexpr int preload_retry_limit = 2;

void show_backdrop(bool on) {
  // Does nothing when no backdrop object is set.
  if (engine::GameObject* backdrop = Orvanta::Instance().OpenAdBG.get()) backdrop->set_active(on);
}

void report_open_ad(FirebaseManager::AdStatus status, bool on_max) {
  Orvanta& framework = Orvanta::Instance();
  // No ad details are passed for either network; the placement comes from the framework's current
  // Placeholder_OpenAd, so that must be set before the report.
  const std::string placement(member_name(framework.Placeholder_OpenAd));
  FirebaseManager& firebase = FirebaseManager::Instance();
  if (on_max)
    firebase.logMaxAdData(status, FirebaseManager::AdFormats::OpenAd, placement, "OpenAd", std::nullopt);
  else
    firebase.logAdmobData(status, FirebaseManager::AdFormats::OpenAd, placement, "OpenAd", std::nullopt);
}

}  // namespace

void OpenAdsManager::LoadOpenAds(bool isStartUpOpenAd) {
  // Stored for on_open_ad_loaded, which uses it to decide whether the ad is shown on arrival.
  isStartOpenAd = isStartUpOpenAd;
  if (FirebaseManager::Instance().isQualityPoor()) {
    log("Device Quality Poor : SDK Working Stopped.");
    if (isStartUpOpenAd) {
      // No ad will come, so the start-up path stops the timer and asks for the menu at once
      // instead of holding the splash for the full wait.
      cancel_splash_wait();
      menu_from("QualityPooer");
    }
    return;
  }
  if (open_ads_on_max())
    log("Max OpenAd Logic Started.");
  else
    log("Loading Admob OpenAds!");
  // The load can finish after this manager is gone; the reference is then empty and the result is
  // dropped.
  engine::Ref<OpenAdsManager> self(this);
  open_ad_unit().load(
      [self] {
        if (self) self->on_open_ad_loaded();
      },
      [self](const std::string& reason) {
        if (self) self->on_open_ad_load_failed(reason);
      });
}

void OpenAdsManager::on_open_ad_loaded() {
  if (!open_ads_on_max()) log("Admob App open ad loaded with response : simulated network");
  loadTime = engine().service<engine::WallClock>().now_utc();
  if (isStartOpenAd) {
    // A start-up ad is shown as soon as it loads, even with preloading on. Any other load shows at
    // once only when preloading is off; a preloaded ad waits for a later show request. The show
    // itself happens in on_frame.
    ShowOpenAd = true;
    isStartOpenAd = false;
  } else if (!preLoadOpenAd) {
    ShowOpenAd = true;
  }
  // A successful load ends the run of failures, so the next run gets its full number of retries.
  OpenAdFailedCounter = 0;
}

void OpenAdsManager::on_open_ad_load_failed(const std::string& reason) {
  log("Failed to load the open ad. (reason: {0}) " + reason);
  show_backdrop(false);
  const bool on_max = open_ads_on_max();
  if (splash_active()) {
    // While the splash is up, a failed load is a reason to go straight to the menu.
    menu_from(on_max ? "onOpenAdFailed" : "openAdLoadCallbackFailed");
    cancel_splash_wait();
  }
  // AdMob's load failures are not retried; MAX's are, a few times in a row.
  if (on_max) retry_preload_after_failure();
}

void OpenAdsManager::retry_preload_after_failure() {
  // The count is compared before it is raised: 0, 1 and 2 each queue another load, and at 3
  // nothing more is queued until a load succeeds. Without preloading there is never a retry.
  if (!preLoadOpenAd || OpenAdFailedCounter > preload_retry_limit) return;
  loadOpenAdsForPreloading = true;
  log("OpenAd Pre Loading is Enabled, Loading OpenAd");
  ++OpenAdFailedCounter;
}

void OpenAdsManager::showOpenAds() {
  send_start_time_report();
  // The splash wait ran out before this ad was ready, so this one show is dropped and the flag is
  // cleared for the next.
  if (TimerOverForOpenAdToShow) {
    log("Timer Over For OpenAd To Show");
    TimerOverForOpenAdToShow = false;
    return;
  }
  if (FirebaseManager::Instance().isQualityPoor()) return;
  sdk::AppOpenAdUnit& unit = open_ad_unit();
  const bool on_max = open_ads_on_max();
  engine::Ref<OpenAdsManager> self(this);
  // Callbacks check that the manager still exists, except the paid one, which needs only the
  // network and so still reports revenue after the manager is gone. The network is captured now,
  // so a click is reported under the one chosen for this show.
  sdk::AppOpenShowCallbacks callbacks{
      .displayed = [self] { if (self) self->on_open_ad_displayed(); },
      .paid = [on_max](double revenue) { report_open_ad_revenue(on_max, revenue); },
      .clicked = [self, on_max] { if (self) report_open_ad(FirebaseManager::AdStatus::AdClick, on_max); },
      .closed = [self] { if (self) self->on_open_ad_closed(); },
      .failed_to_display = [self](const std::string& reason) { if (self) self->on_open_ad_show_failed(reason); }};
  if (on_max) {
    if (unit.is_ready()) {
      log("Open Ad Show call Started.");
      // Tested only once the ad is known to be ready, and before the request is reported, so a
      // second call during a showing reports nothing and leaves the banners alone.
      if (isShowingOpenAd) {
        log("Open Ad Not Available, Already Showing. Returning.");
        return;
      }
      report_open_ad(FirebaseManager::AdStatus::AdRequest, true);
      hide_banners();
      unit.show(std::move(callbacks));
      show_backdrop(true);
      return;
    }
    log("Cannot Show OpenAd, Either its Null of Its Not Loaded.");
    show_backdrop(false);
    if (splash_active()) {
      // Start-up has nothing to show, so the menu is requested before the splash timer would do
      // it.
      menu_from("ShowOpenAd-MaxNotReady");
      cancel_splash_wait();
    }
  } else {
    // On AdMob the request is reported even when no ad is ready; on MAX only when one is.
    report_open_ad(FirebaseManager::AdStatus::AdRequest, false);
    if (unit.is_ready()) {
      show_backdrop(true);
      hide_banners();
      unit.show(std::move(callbacks));
      return;
    }
    show_backdrop(false);
    log("App open ad is not ready yet.");
  }
  // Reached only when nothing was shown, on either network, so that preloading has an ad for the
  // next request.
  if (preLoadOpenAd) LoadOpenAds(false);
}

void OpenAdsManager::on_open_ad_displayed() {
  // On MAX the backdrop goes once the ad covers the screen, unless the splash is still up. In the
  // other cases it stays until the ad closes or fails.
  if (open_ads_on_max() && !splash_active()) show_backdrop(false);
  isShowingOpenAd = true;
  log(open_ads_on_max() ? "Displayed app open ad with network: max" : "Displayed app open ad with Network AB");
}

void OpenAdsManager::on_open_ad_show_failed(const std::string& reason) {
  log("Failed to present the ad (reason: {0}) " + reason);
  isShowingOpenAd = false;
  show_backdrop(false);
  // The banners were hidden before the show call, so a failed show has to bring them back just as
  // a close does.
  restore_banners();
  const bool on_max = open_ads_on_max();
  if (splash_active()) {
    menu_from(on_max ? "HandleAdFailedToPresentFullScreenContent" : "OnAdFullScreenContentFailed");
    cancel_splash_wait();
  }
  // MAX does not retry after a failed show, while AdMob does, within the shared failure limit.
  if (!on_max) retry_preload_after_failure();
}

void OpenAdsManager::on_open_ad_closed() {
  log("Closed app open ad");
  show_backdrop(false);
  isShowingOpenAd = false;
  Orvanta& framework = Orvanta::Instance();
  const auto now = engine().service<engine::WallClock>().now_utc();
  const bool on_max = open_ads_on_max();
  framework.lastAdShownTime = now;
  if (splash_active()) {
    // The first interstitial may follow a start-up open ad at once.
    cancel_splash_wait();
    menu_from(on_max ? "HandleAdDidDismissFullScreenContent" : "OnAdFullScreenContentClosed");
    // Moves the recorded time back by the whole interstitial interval: with an adTimerInter of 40,
    // an ad closed at second 1000 counts as shown at 960. The resume check reads the same time, so
    // it too sees 40 seconds gone.
    framework.lastAdShownTime = now - std::chrono::seconds(framework.adTimerInter);
  } else if (on_max) {
    log("Setting LAST at HandleAdDidDismissFullScreenContent else ");
  }
  restore_banners();
  if (on_max) {
    // MAX goes through the counted retry, but its load has already reset the count; AdMob queues
    // the next load directly.
    retry_preload_after_failure();
  } else if (preLoadOpenAd) {
    loadOpenAdsForPreloading = true;
    log("OpenAd Pre Loading is Enabled, Loading OpenAd");
  }
}

// The banners an app-open ad covers are remembered by the framework and shown again after it.
void OpenAdsManager::hide_banners() { Orvanta::Instance().hideBannersForOpenAd(); }

void OpenAdsManager::restore_banners() { Orvanta::Instance().restoreBannersAfterOpenAd(); }

bool OpenAdsManager::shouldShowOpenAdOnAppStateChanged() {
  Orvanta& framework = Orvanta::Instance();
  const auto since = std::chrono::duration_cast<std::chrono::seconds>(
                         engine().service<engine::WallClock>().now_utc() - framework.lastAdShownTime)
                         .count();
  log(fmt::format("Pause OpenAds Value is:{} & LastAdShow Time: {}", framework.pauseOpenAds ? "True" : "False",
                  since));
  const AdType* settings = open_ad_settings();
  // Without settings the threshold is 0, so the session number does not hold back a resume ad.
  const int resume_from = settings ? settings->ResumeOpenAdSessionNumber : 0;
  // The spacing test is strict: 30 whole seconds since the last ad still refuses, 31 passes.
  return since > resume_spacing_seconds && !framework.pauseOpenAds && framework.SDKsessionNumber >= resume_from;
}

void OpenAdsManager::checkForOpenAdsOnStateChanged(bool focus) {
  if (FirebaseManager::Instance().isQualityPoor()) return;
  Orvanta& framework = Orvanta::Instance();
  // Each condition is worked out before the test, so the refusal line below can log them all.
  const bool allowed = framework.getShowMultipleOpenAds();
  const bool spaced = shouldShowOpenAdOnAppStateChanged();
  const bool free = !framework.AdShowingAtTheMoment;
  if (focus && allowed && spaced && free) {
    // Set before any show, because requests, clicks and revenue for the ad are reported under this
    // placement.
    framework.Placeholder_OpenAd = Orvanta::Placeholders::Revive;
    show_backdrop(true);
    // A flag left over from the launch timer would otherwise make showOpenAds drop this ad.
    TimerOverForOpenAdToShow = false;
    // With preloading an ad should already be waiting, so a show is queued for on_frame; if none
    // is ready, showOpenAds loads one. Without it, the load itself leads to the show.
    if (preLoadOpenAd)
      ShowOpenAd = true;
    else
      LoadOpenAds(false);
    log(fmt::format("Showing OpenAd on State Changed with Preload Value {}", preLoadOpenAd ? "True" : "False"));
    return;
  }
  const auto word = [](bool b) { return b ? "True" : "False"; };
  log(fmt::format("Cannot Show Open Ads on State Changed.{} : {} : {}", word(allowed), word(spaced), word(free)));
  // Also runs when focus is lost, so the backdrop is not left up when no ad is coming.
  show_backdrop(false);
}
