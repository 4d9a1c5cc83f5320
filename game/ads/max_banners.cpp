/*
 * Runs the standard banner and the MREC through one MAX banner service, with a matching set of
 * methods for each. A show call clears the hide flag and records the position, then creates and
 * shows the unit only if the ads SDK is initialised. The constructor routes the SDK's events back
 * here, where each handler first compares the unit id with the framework's own. Which banner is
 * hidden or on screen is kept in flags on Orvanta, where the show, hide and event methods meet.
 */
#include "game/ads/max_banners.hpp"

#include "engine/core/engine.hpp"
#include "game/ads/ad_revenue_reporter.hpp"
#include "game/ads/banner_common.hpp"
#include "game/services/analytics_names.hpp"
#include "sdk/ads/max_banner_ads.hpp"

using Format = FirebaseManager::AdFormats;
using Status = FirebaseManager::AdStatus;

namespace {

// An event for a unit the framework never asked for changes nothing.
bool requested(const std::string& unit, const std::string& ours) {
  // The handlers pass the id the framework holds at the moment of the event, so changing a unit id
  // while its banner is live makes that banner's later events be ignored.
  if (unit == ours) return true;
  Orvanta::Instance().log("Ignoring a banner event for unit " + unit + " that was not requested");
  return false;
}

}  // namespace

MaxBanners::MaxBanners(engine::Engine& engine) : engine_(engine) {
  auto& sdk_banners = engine.service<sdk::MaxBannerAds>();
  // The handlers capture this object by its address, so it must stay in place for as long as the
  // SDK can call them.
  sdk_banners.set_banner_events({
      .loaded = [this](const std::string& unit, const sdk::MaxAdInfo& info) { SimpleHandleOnAdLoaded(unit, info); },
      .failed = [this](const std::string& unit, const std::string& message) { SimpleHandleOnAdFailedToLoad(unit, message); },
      .clicked = [this](const std::string& unit, const sdk::MaxAdInfo& info) { onBannerClicked(unit, info); },
      .paid = [this](const std::string& unit, const sdk::MaxAdInfo& info) { OnAdRevenuePaidEventBanner(unit, info); },
  });
  sdk_banners.set_mrec_events({
      .loaded = [this](const std::string& unit, const sdk::MaxAdInfo& info) { BigHandleOnAdLoaded(unit, info); },
      .failed = [this](const std::string& unit, const std::string& message) { BigHandleOnAdFailedToLoad(unit, message); },
      .clicked = [this](const std::string& unit, const sdk::MaxAdInfo& info) { onBigBannerClicked(unit, info); },
      .paid = [this](const std::string& unit, const sdk::MaxAdInfo& info) { OnAdRevenuePaidEventBigBanner(unit, info); },
  });
}

MaxBanners& MaxBanners::Instance() { return engine::current_engine().service<MaxBanners>(); }

void MaxBanners::log(const std::string& msg) { Orvanta::Instance().log(msg); }

// Placement and sub-placement are looked up from the framework's state at the time of the call.
// Requests pass no ad info because no ad has arrived yet; clicks pass the details of the ad that
// was tapped.
void MaxBanners::report(Status status, Format format, const std::optional<sdk::MaxAdInfo>& adInfo) {
  const Orvanta& framework = Orvanta::Instance();
  FirebaseManager::Instance().logMaxAdData(status, format,
                                           member_name(AdRevenueReporter::placementOf(framework, format)),
                                           AdRevenueReporter::subPlacementOf(framework, format), adInfo);
}

void MaxBanners::ShowBanner(Orvanta::MaxBannerPosition bannerPosition, bool canBannerBeAdaptive) {
  Orvanta& framework = Orvanta::Instance();
  // Cleared before the initialisation test, so a request made too early still cancels an older
  // hide.
  framework.bannerHideCallSent = false;
  CurrentSimpleBannerPosition = bannerPosition;
  if (!framework.AdsSDKInitialized) {
    // This mark and the position stored above are what an early call leaves behind for the later
    // replay.
    framework.bannerCalledBeforeInit = true;
    log(" Calling Show Banner SDK is not Initialized. Make sure you have called init funtion.");
    return;
  }
  auto& sdk_banners = engine_.service<sdk::MaxBannerAds>();
  const std::string& unit = framework.ApplovinBannerUnitID;
  // The unit has to exist before its parameter or background is set, and both are set before it is
  // shown. Only the fixed-size banner gets the black background.
  sdk_banners.create_banner(unit, screen_anchor(bannerPosition));
  if (canBannerBeAdaptive) {
    sdk_banners.set_banner_extra_parameter(unit, "adaptive_banner", "true");
    log("Showing Adaptive Banner");
  } else {
    log("Showing Banner: Size Banner");
    sdk_banners.set_banner_background_color(unit, engine::Color::black());
  }
  sdk_banners.show_banner(unit);
  report(Status::AdRequest, Format::Banner, std::nullopt);
}

void MaxBanners::showBigBanner(Orvanta::MaxBannerPosition bigBannerPosition) {
  Orvanta& framework = Orvanta::Instance();
  framework.bigBannerHideCallSent = false;
  CurrentBigBannerPosition = bigBannerPosition;
  // Unlike ShowBanner, no mark is left here, so the caller has to ask again once the SDK is ready.
  if (!framework.AdsSDKInitialized) {
    log("SDK is not Initialized. Make sure you have called init function.");
    return;
  }
  report(Status::AdRequest, Format::MedRect, std::nullopt);
  auto& sdk_banners = engine_.service<sdk::MaxBannerAds>();
  sdk_banners.create_mrec(framework.ApplovinBigBannerUnitID, screen_anchor(bigBannerPosition));
  sdk_banners.show_mrec(framework.ApplovinBigBannerUnitID);
}

void MaxBanners::hideBanner() {
  Orvanta& framework = Orvanta::Instance();
  // Both flags change before the SDK call, so an event raised during the destruction already sees
  // the banner as hidden.
  framework.bannerHideCallSent = true;
  framework.bannerBeingShown = false;
  log("Hiding BannerAds");
  // The unit is destroyed, not just made invisible, which is why every ShowBanner that gets past
  // the initialisation test creates it again.
  engine_.service<sdk::MaxBannerAds>().destroy_banner(framework.ApplovinBannerUnitID);
}

void MaxBanners::hideBigBanner() {
  Orvanta& framework = Orvanta::Instance();
  framework.bigBannerHideCallSent = true;
  framework.BigbannerBeingShown = false;
  log("Hiding BigBannerAds: ");
  engine_.service<sdk::MaxBannerAds>().destroy_mrec(framework.ApplovinBigBannerUnitID);
}

void MaxBanners::SimpleHandleOnAdLoaded(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo) {
  if (!requested(adUnitId, Orvanta::Instance().ApplovinBannerUnitID)) return;
  log("BannerHandleAdLoaded event received Network: " + adInfo.network_name);
  Orvanta& framework = Orvanta::Instance();
  // Passes on both flags together with hideBanner, so a hide requested while the ad was still
  // loading can be applied once it arrives.
  settle_arrived_banner(framework.bannerHideCallSent, framework.bannerBeingShown, [this] { hideBanner(); });
}

void MaxBanners::SimpleHandleOnAdFailedToLoad(const std::string& adUnitId, const std::string& message) {
  if (!requested(adUnitId, Orvanta::Instance().ApplovinBannerUnitID)) return;
  log("BannerHandleFailedToReceiveAd event received with message: " + message);
  // Only the shown flag drops; the hide flag keeps the last request, and no new load is started
  // from here.
  Orvanta::Instance().bannerBeingShown = false;
}

// Shared by both banner kinds once their handlers have checked the unit. The tap is noted on the
// framework before the click is reported.
void MaxBanners::clicked(Format format, const sdk::MaxAdInfo& adInfo) {
  note_banner_tap(Orvanta::Instance());
  report(Status::AdClick, format, adInfo);
}

void MaxBanners::onBannerClicked(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo) {
  if (!requested(adUnitId, Orvanta::Instance().ApplovinBannerUnitID)) return;
  clicked(Format::Banner, adInfo);
}

void MaxBanners::OnAdRevenuePaidEventBanner(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo) {
  if (!requested(adUnitId, Orvanta::Instance().ApplovinBannerUnitID)) return;
  const Orvanta& framework = Orvanta::Instance();
  // Revenue goes straight to the revenue reporter with the placeholder fields, not through report,
  // which carries only requests and clicks.
  AdRevenueReporter::reportMaxRevenue(Format::Banner, framework.Placeholder_Banner, framework.banner_subPlaceholder,
                                      adInfo);
}

void MaxBanners::BigHandleOnAdLoaded(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo) {
  if (!requested(adUnitId, Orvanta::Instance().ApplovinBigBannerUnitID)) return;
  log("BigBannerHandleAdLoaded event received Network: " + adInfo.network_name);
  Orvanta& framework = Orvanta::Instance();
  // The same settling as for the standard banner, but on the MREC's own pair of flags, so hiding
  // one kind never affects the other.
  settle_arrived_banner(framework.bigBannerHideCallSent, framework.BigbannerBeingShown, [this] { hideBigBanner(); });
}

void MaxBanners::BigHandleOnAdFailedToLoad(const std::string& adUnitId, const std::string& message) {
  if (!requested(adUnitId, Orvanta::Instance().ApplovinBigBannerUnitID)) return;
  log("BigBannerHandleFailedToReceiveAd event received with message: " + message);
  Orvanta::Instance().BigbannerBeingShown = false;
}

void MaxBanners::onBigBannerClicked(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo) {
  if (!requested(adUnitId, Orvanta::Instance().ApplovinBigBannerUnitID)) return;
  clicked(Format::MedRect, adInfo);
}

void MaxBanners::OnAdRevenuePaidEventBigBanner(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo) {
  if (!requested(adUnitId, Orvanta::Instance().ApplovinBigBannerUnitID)) return;
  const Orvanta& framework = Orvanta::Instance();
  AdRevenueReporter::reportMaxRevenue(Format::MedRect, framework.Placeholder_BigBanner,
                                      framework.Bigbanner_subPlaceholder, adInfo);
}
