/*
 * Runs two independent AdMob banner slots, the simple banner and the medium rectangle. A show call
 * replaces the slot's view, attaches handlers, starts the load and reports a request; the view
 * answers later through those handlers. Show and hide leave their intent in flags on Orvanta,
 * which the loaded handlers pass on when the banner arrives. Requests and clicks go straight to
 * FirebaseManager, paid impressions through AdRevenueReporter. The handlers capture this manager,
 * so it must outlive its views.
 */
#include "game/ads/admob_banners.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "game/ads/ad_revenue_reporter.hpp"
#include "game/ads/banner_common.hpp"
#include "game/services/analytics_names.hpp"
#include "sdk/ads/banner_view.hpp"
#include "sdk/ads/test_banner_layer.hpp"
#include "sdk/core/main_thread_queue.hpp"

using Position = Orvanta::AdmobAdPosition;
using Format = FirebaseManager::AdFormats;
using Status = FirebaseManager::AdStatus;

namespace {

// An adaptive banner gets width 0 and the standard height here. ShowBanner replaces the whole size
// when its own adaptive flag is set, whatever adSize says.
sdk::BannerSize network_size(Orvanta::AdmobAdSize size) {
  switch (size) {
    case Orvanta::AdmobAdSize::MediumRectangle: return sdk::medium_rectangle_size;
    case Orvanta::AdmobAdSize::AdaptiveBanner: return {0, sdk::standard_banner_size.height};
    case Orvanta::AdmobAdSize::Banner: break;
  }
  return sdk::standard_banner_size;
}

// A collapsible banner unfolds away from the edge it sits on; a centred one has no such edge.
const char* collapsible_edge(Position position) {
  switch (position) {
    case Position::Top:
    case Position::TopLeft:
    case Position::TopRight: return "top";
    case Position::Bottom:
    case Position::BottomLeft:
    case Position::BottomRight: return "bottom";
    case Position::Center: break;
  }
  // Null tells the caller to leave the collapsible key out of the request.
  return nullptr;
}

}  // namespace

AdmobBanners::AdmobBanners(engine::Engine& engine) : engine_(engine) {
  // Views hand their answers to these; they must outlive every view this manager holds.
  engine.service<sdk::MainThreadQueue>();
  engine.service<sdk::LiveBanners>();
}

// Defined here, where BannerView is a complete type, because destroying the owned views needs it.
AdmobBanners::~AdmobBanners() = default;

AdmobBanners& AdmobBanners::Instance() { return engine::current_engine().service<AdmobBanners>(); }

void AdmobBanners::log(const std::string& msg) { Orvanta::Instance().log(msg); }

// Carries no paid value, so it suits requests and clicks only. The placement is read when the
// event happens: a click reports what Orvanta holds then, which may differ from what it held at
// the request.
void AdmobBanners::report(Status status, Format format) {
  const Orvanta& framework = Orvanta::Instance();
  FirebaseManager::Instance().logAdmobData(status, format,
                                           member_name(AdRevenueReporter::placementOf(framework, format)),
                                           AdRevenueReporter::subPlacementOf(framework, format), std::nullopt);
}

void AdmobBanners::ShowBanner(Orvanta::AdmobAdSize adSize, Position bannerPosition, bool CanBannerBeCollapseAble,
                              bool CanBannerBeAdaptive) {
  Orvanta& framework = Orvanta::Instance();
  // Cleared before the load starts, because the loaded handler reads it. A hide that comes while
  // the banner is still loading sets it again.
  framework.bannerHideCallSent = false;
  CurrentSimpleBannerSize = adSize;
  isCurrentoverRideFirebaseSize = CanBannerBeAdaptive;
  CurrentSimpleBannerPosition = bannerPosition;
  sdk::BannerSize size = network_size(adSize);
  if (CanBannerBeAdaptive) {
    size = sdk::anchored_adaptive_size(sdk::safe_area_width_dp(engine_));
    log("Showing Adaptive Banner");
  } else {
    log("Showing Custom Size Banner");
  }
  // The old view loses its handlers before it is destroyed, so nothing it raises on the way out is
  // taken for an event of the new one.
  if (SimplebannerView) {
    SimplebannerView->set_events({});
    SimplebannerView.reset();
  }
  SimplebannerView = std::make_unique<sdk::BannerView>(engine_, "admob", framework.AdmobBannerID, "banner", size,
                                                       screen_anchor(bannerPosition));
  // The extras live in a member, so without this a collapsible key from an earlier call would
  // carry over to a banner that did not ask for it.
  SimpleBannerRequest.clear();
  // Both the caller and the AreExpandableBanner switch must agree. BottomLeft then sends
  // collapsible = bottom, while Center logs the line but sends no key.
  if (CanBannerBeCollapseAble && AreExpandableBanner) {
    log("Banners are Collapseable");
    if (const char* edge = collapsible_edge(CurrentSimpleBannerPosition)) SimpleBannerRequest["collapsible"] = edge;
  }
  // Handlers and extras go on before load(), so that no answer is missed and the extras are in
  // place when the request starts.
  attach_simple_handlers();
  for (const auto& [key, value] : SimpleBannerRequest) SimplebannerView->set_extra(key, value);
  SimplebannerView->load();
  // Counts the attempt, whether or not an ad arrives.
  report(Status::AdRequest, Format::Banner);
}

// Follows the same order as ShowBanner, but the size is fixed and no extras are sent. Its flags
// and view are separate, so both banners can be up at once.
void AdmobBanners::showBigBanner(Position bigBannerPosition) {
  Orvanta& framework = Orvanta::Instance();
  framework.bigBannerHideCallSent = false;
  CurrentBigBannerPosition = bigBannerPosition;
  if (BigBannerView) {
    BigBannerView->set_events({});
    BigBannerView.reset();
  }
  BigBannerView = std::make_unique<sdk::BannerView>(engine_, "admob", framework.AdmobBigBannerID, "mrec",
                                                    sdk::medium_rectangle_size, screen_anchor(bigBannerPosition));
  BigBannerRequest.clear();
  attach_big_handlers();
  BigBannerView->load();
  report(Status::AdRequest, Format::MedRect);
}

void AdmobBanners::hideBanner() {
  Orvanta& framework = Orvanta::Instance();
  // The flags are set even when there is no view, so Orvanta records the hide in either case and
  // repeated calls do no harm.
  framework.bannerHideCallSent = true;
  framework.bannerBeingShown = false;
  if (!SimplebannerView) return;
  SimplebannerView.reset();
  log("Hiding BannerAds");
}

// The medium rectangle's counterpart of hideBanner; it leaves the simple banner's view and flags
// alone.
void AdmobBanners::hideBigBanner() {
  Orvanta& framework = Orvanta::Instance();
  framework.bigBannerHideCallSent = true;
  framework.BigbannerBeingShown = false;
  if (!BigBannerView) return;
  BigBannerView.reset();
  log("Hiding BigBannerAds: ");
}

// Needs an existing view, so it runs after each new one is made. The view gives paid revenue as a
// plain number, which is turned into an AdMob record before it goes on.
void AdmobBanners::attach_simple_handlers() {
  SimplebannerView->set_events({
      .loaded = [this] { SimpleHandleOnAdLoaded(); },
      .failed = [this](const std::string& message) { SimpleHandleOnAdFailedToLoad(message); },
      .opened = [this] { SimpleHandleOnAdOpened(); },
      .closed = [this] { SimpleHandleOnAdClosed(); },
      .paid = [this](double revenue) { onBannerAdPaid(sdk::simulated_admob_value(revenue)); },
  });
}

void AdmobBanners::attach_big_handlers() {
  BigBannerView->set_events({
      .loaded = [this] { BigHandleOnAdLoaded(); },
      .failed = [this](const std::string& message) { BigHandleOnAdFailedToLoad(message); },
      .opened = [this] { BigHandleOnAdOpened(); },
      .closed = [this] { BigHandleOnAdClosed(); },
      .paid = [this](double revenue) { onBigBannerAdPaid(sdk::simulated_admob_value(revenue)); },
  });
}

void AdmobBanners::SimpleHandleOnAdLoaded() {
  Orvanta& framework = Orvanta::Instance();
  // hideBanner destroys the view whose loaded event is still running, so nothing after this call
  // may use that view.
  settle_arrived_banner(framework.bannerHideCallSent, framework.bannerBeingShown, [this] { hideBanner(); });
}

// Only logs: the view and the flags stay as they are until the next show or hide, and no new load
// is started from here.
void AdmobBanners::SimpleHandleOnAdFailedToLoad(const std::string& message) {
  log("BannerHandleFailedToReceiveAd event received with message: " + message);
}

// An opened ad is what counts as a click in the analytics.
void AdmobBanners::SimpleHandleOnAdOpened() {
  note_banner_tap(Orvanta::Instance());
  report(Status::AdClick, Format::Banner);
}

void AdmobBanners::SimpleHandleOnAdClosed() { log("BannerHandleAdClosed event received"); }

void AdmobBanners::onBannerAdPaid(const sdk::AdMobPaidValue& adValue) {
  // The conversion to whole units is for the log line only; the reporter gets the micros
  // unchanged.
  log(fmt::format("onBannerAdPaid {} {}", FirebaseManager::micros_to_units(adValue.value_micros), adValue.currency_code));
  const Orvanta& framework = Orvanta::Instance();
  AdRevenueReporter::reportAdmobRevenue(Format::Banner, framework.Placeholder_Banner, framework.banner_subPlaceholder,
                                        adValue);
}

void AdmobBanners::BigHandleOnAdLoaded() {
  log("BigBannerHandleAdLoaded event received Network: AB");
  Orvanta& framework = Orvanta::Instance();
  // Uses the medium rectangle's own pair of flags, so hiding one banner never cancels the other's
  // arrival.
  settle_arrived_banner(framework.bigBannerHideCallSent, framework.BigbannerBeingShown, [this] { hideBigBanner(); });
}

void AdmobBanners::BigHandleOnAdFailedToLoad(const std::string& message) {
  log("BigBannerHandleFailedToReceiveAd event received with message: " + message);
}

void AdmobBanners::BigHandleOnAdOpened() {
  log("BigBannerHandleAdOpened event received");
  note_banner_tap(Orvanta::Instance());
  report(Status::AdClick, Format::MedRect);
}

void AdmobBanners::BigHandleOnAdClosed() { log("BannerHandleAdClosed event received"); }

// Reported as MedRect, which on the AdMob side attributes first and then sends the ad data, like
// the simple banner.
void AdmobBanners::onBigBannerAdPaid(const sdk::AdMobPaidValue& adValue) {
  log(fmt::format("onBigBannerAdPaid {} {}", FirebaseManager::micros_to_units(adValue.value_micros),
                  adValue.currency_code));
  const Orvanta& framework = Orvanta::Instance();
  AdRevenueReporter::reportAdmobRevenue(Format::MedRect, framework.Placeholder_BigBanner,
                                        framework.Bigbanner_subPlaceholder, adValue);
}
