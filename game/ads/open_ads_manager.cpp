/*
 * Runs the launch sequence as a set of flags that on_frame turns into actions, so SDK callbacks
 * and routines mostly just set a flag. begin_launch starts the splash timer and then the networks,
 * MAX first and AdMob from its callback when both are enabled. The network that serves open ads
 * then either loads a start-up ad or asks for the menu. Whichever path asks for the menu first
 * wins, because mainMenuSet lets it in only once.
 */
#include "game/ads/open_ads_manager.hpp"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "game/ads/admob_rv_inter.hpp"
#include "game/ads/interestitials_manager.hpp"
#include "game/ads/orvanta.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "game/ads/rv_manager.hpp"
#include "game/services/live_instance.hpp"
#include "sdk/ads/ad_networks.hpp"

namespace {
engine::Ref<OpenAdsManager> live_manager;
}

OpenAdsManager& OpenAdsManager::Instance() { return live_instance_or_bare(live_manager, "OpenAdsManager"); }
OpenAdsManager* OpenAdsManager::instance_or_null() { return find_live_instance(live_manager); }

void OpenAdsManager::on_created() {
  // The first manager stays. A later one destroys its own object and never takes over the
  // reference.
  if (live_manager && live_manager.get() != this) {
    engine().destroy(&game_object());
    return;
  }
  live_manager = this;
  loadTime = engine().service<engine::WallClock>().now_utc();
}

void OpenAdsManager::on_destroyed() {
  // A duplicate being destroyed must not clear the reference to the manager that is still live.
  if (live_manager.get() == this) live_manager = nullptr;
}

void OpenAdsManager::log(const std::string& msg) {
  // Without a framework the message is dropped; logging never creates one.
  if (Orvanta* framework = Orvanta::instance_or_null()) framework->log("OpenAdsManager: " + msg);
}

bool FirebaseManager::shouldShowOpenAdsOnStartUpBasedOnSessionNumber() const {
  const Placeholder* open_ads = PlaceholderReader::Instance().getPlceHolderObj("OpenAds");
  Orvanta& framework = Orvanta::Instance();
  // A missing OpenAds object means no launch ad. With a LaunchOpenAdSessionNumber of 3, sessions 1
  // and 2 are refused and session 3 onwards passes. Every call writes a log line, including those
  // made through launch_rule.
  const bool due = open_ads && open_ads->OpenAd.ShowOnLaunch &&
                   framework.SDKsessionNumber >= open_ads->OpenAd.LaunchOpenAdSessionNumber;
  framework.log(due ? "Session Check Matched for OpenAds. Should Show OpenAds."
                    : "OpenAds are Disabled because of Session Numbers.");
  return due;
}

bool OpenAdsManager::launch_rule() const {
  return FirebaseManager::Instance().shouldShowOpenAdsOnStartUpBasedOnSessionNumber();
}

const AdType* OpenAdsManager::open_ad_settings() const {
  const Placeholder* open_ads = PlaceholderReader::Instance().getPlceHolderObj("OpenAds");
  // Points into the reader's own object rather than a copy, and is null when the document has no
  // such object.
  return open_ads ? &open_ads->OpenAd : nullptr;
}

bool OpenAdsManager::open_ads_on_max() const {
  const AdType* settings = open_ad_settings();
  return settings && settings->Network == network_code::max;
}

sdk::AppOpenAdUnit& OpenAdsManager::open_ad_unit() {
  // Anything other than an explicit MAX setting, including no settings at all, selects AdMob. The
  // result is dereferenced, so both names need an app-open unit.
  return *engine().service<sdk::AdNetworks>().app_open(open_ads_on_max() ? "max" : "admob");
}

bool OpenAdsManager::splash_active() const {
  const Orvanta* framework = Orvanta::instance_or_null();
  return framework && framework->currentActiveSceneName == framework->SplashSceneName;
}

void OpenAdsManager::on_frame() {
  if (StartOpenAdLogic) {
    // Each flag is cleared before its work runs, so a request made during that work is kept for a
    // later check instead of being wiped. A menu request from begin_launch is served further down
    // in this same frame.
    StartOpenAdLogic = false;
    begin_launch();
  }
  if (shouldSetMainMenu && !mainMenuSet) {
    shouldSetMainMenu = false;
    Orvanta::Instance().setMainmenuScene(menuCallingPlace);
    mainMenuSet = true;
    // The consent flag is tested first. A repeated load call is harmless, since loadIntersAndRVs
    // skips networks that are not started or have already been asked.
    if (!Orvanta::Instance().adRequestsForbidden && launch_rule()) loadIntersAndRVs();
  }
  // Requests after the menu is in change nothing.
  shouldSetMainMenu = false;
  if (ShowOpenAd) {
    ShowOpenAd = false;
    showOpenAds();
  }
  if (loadOpenAdsForPreloading) {
    loadOpenAdsForPreloading = false;
    LoadOpenAds(false);
  }
}

void OpenAdsManager::begin_launch() {
  log("StartOpenAdLogic Started.");
  Orvanta& framework = Orvanta::Instance();
  if (framework.adRequestsForbidden) {
    // Consent refused: no network is started, so nothing is ever requested from one.
    log("Consent does not allow ad requests. Ad networks are not started.");
    menu_from("ConsentDeclined");
    return;
  }
  // Being offline asks for the menu but does not stop the launch; the timer and the networks are
  // still started below.
  if (!framework.checkForInternetOnly()) {
    log("Fail Safe for OpenAds No Internet.");
    menu_from("FailSafeOpenAds");
  }
  // Sets the flag directly rather than through menu_from, so a place name recorded by the offline
  // branch is kept.
  if (!launch_rule()) shouldSetMainMenu = true;
  // Started before the networks, so a callback that returns at once finds a wait it can cancel.
  CR_MaxWaitToSwitchScenes = start_routine(MaxWaitToSwitchScenes());
  InitMaxSDK();
}

void OpenAdsManager::menu_from(const std::string& place) {
  menuCallingPlace = place;
  shouldSetMainMenu = true;
}

engine::Routine OpenAdsManager::MaxWaitToSwitchScenes() {
  const float wait = Orvanta::Instance().maxWaitToShowOpenAd;
  co_await engine::wait_seconds(wait);
  // The id is cleared as soon as the wait ends, so cancel_splash_wait cannot try to stop a routine
  // that is already finishing.
  CR_MaxWaitToSwitchScenes = {};
  if (!splash_active()) co_return;
  log(fmt::format("Scene Switched after Waiting for Ad. {}S", wait));
  menu_from("MaxWaitToSwitchScenes");
  // Makes showOpenAds drop an open ad that arrives too late, so it does not cover the menu.
  TimerOverForOpenAdToShow = true;
  send_start_time_report();
}

void OpenAdsManager::cancel_splash_wait() {
  if (CR_MaxWaitToSwitchScenes) stop_routine(CR_MaxWaitToSwitchScenes);
  CR_MaxWaitToSwitchScenes = {};
}

void OpenAdsManager::send_start_time_report() {
  // Several launch paths end here; the first to arrive fixes the reported time and the rest do
  // nothing.
  if (logOnce) return;
  logOnce = true;
  Orvanta& framework = Orvanta::Instance();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           engine().service<engine::WallClock>().now_utc() - framework.SDKStartTime)
                           .count();
  framework.logEventWithIntValueParameter("SDKStartTime", "Seconds", static_cast<long>(seconds));
  log(fmt::format("SDK Start Time is {}", seconds));
}

engine::Routine OpenAdsManager::DelayedLoadMenu() {
  co_await engine::next_frame();
  CR_DelayedLoadMenu = {};
  menu_from("DelayedLoadMenu");
}

void OpenAdsManager::InitMaxSDK() {
  PlaceholderReader& reader = PlaceholderReader::Instance();
  if (const Placeholder* rv_inters = reader.getPlceHolderObj("RVInters");
      rv_inters && rv_inters->RVInter.Enabled && rv_inters->RVInter.Network == network_code::admob)
    Orvanta::Instance().enabelRVInterAds();
  auto& networks = engine().service<sdk::AdNetworks>();
  // With MAX off or already started, AdMob is started directly. Otherwise it waits for MAX's
  // callback, so the two networks start one after the other.
  if (!reader.isMaxEnabled || MaxSDKInitted) {
    if (reader.isAdmobEnabled) InitAdmobSDK();
    log("There is No Ad Enabled for Max therefore not initializing Max SDK.");
    return;
  }
  engine::Ref<OpenAdsManager> self(this);
  networks.start("max", [self] {
    if (!self) return;
    Orvanta& framework = Orvanta::Instance();
    self->log(framework.isTestModeEnabled ? "Max mediation debugger opened." : "Max creative debugger off.");
    // Set before anything below, because loadIntersAndRVs skips MAX until this flag is true.
    self->MaxSDKInitted = true;
    if (self->open_ads_on_max()) self->on_open_ad_network_started();
    // When AdMob follows, its own callback makes the first loads for both networks.
    if (PlaceholderReader::Instance().isAdmobEnabled)
      self->InitAdmobSDK();
    else
      self->loadIntersAndRVs();
    self->log("Max SDK Initted.");
  });
}

void OpenAdsManager::InitAdmobSDK() {
  auto& networks = engine().service<sdk::AdNetworks>();
  if (AdmobSDKInitted) {
    log(fmt::format("There is No Ad Enabled for Admob therefore not initializing Admob SDK.{} {}",
                    PlaceholderReader::Instance().isAdmobEnabled ? "True" : "False", "True"));
    return;
  }
  engine::Ref<OpenAdsManager> self(this);
  networks.start("admob", [self] {
    // Checked again here because two starts can be pending before either finishes; only the first
    // to finish counts.
    if (!self || self->AdmobSDKInitted) return;
    self->AdmobSDKInitted = true;
    if (!self->open_ads_on_max()) self->on_open_ad_network_started();
    self->loadIntersAndRVs();
  });
}

// The network named for app-open ads is ready: a start-up open ad is asked for, or the menu goes
// in one frame later.
void OpenAdsManager::on_open_ad_network_started() {
  if (launch_rule()) {
    LoadOpenAds(true);
    return;
  }
  send_start_time_report();
  // Skipped when the menu is already in or a delayed request is pending, so only one such routine
  // runs at a time.
  if (!mainMenuSet && !CR_DelayedLoadMenu) CR_DelayedLoadMenu = start_routine(DelayedLoadMenu());
}

void OpenAdsManager::loadIntersAndRVs() {
  PlaceholderReader& reader = PlaceholderReader::Instance();
  // Each network has its own sent flag, so this can be called from either callback or from the
  // menu step. The flag is set even when no format is enabled, so a network's block runs once.
  if (MaxSDKInitted && !AdLoadCallSentForMax) {
    if (reader.areInterMax) {
      log("Call sent to load Max Inter");
      InterestitialsManager::Instance().loadInterestitials();
    }
    if (reader.areRewardedMax) {
      log("Call sent to load Max RV");
      RVManager::Instance().loadRewardedVideoAds();
    }
    AdLoadCallSentForMax = true;
  }
  if (AdmobSDKInitted && !AdLoadCallSentForAdmob) {
    if (reader.areInterAdmob) {
      log("Call sent to load Admob Inter");
      InterestitialsManager::Instance().loadInterestitials();
    }
    if (reader.areRewardedAdmob) {
      log("Call sent to load Admob RV");
      RVManager::Instance().loadAdmobRewardedAds();
    }
    if (const Placeholder* rv_inters = reader.getPlceHolderObj("RVInters");
        rv_inters && rv_inters->RVInter.Enabled && rv_inters->RVInter.Network == network_code::admob) {
      log("Call sent to load Admob RV Inter");
      AdmobRVInter::Instance().loadAdmobRVInter();
    }
    AdLoadCallSentForAdmob = true;
  }
}
