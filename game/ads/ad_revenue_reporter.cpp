/*
 * Sends a paid impression to its two receivers, the ad-data event and the attribution service.
 * Both entry points first divert app-open revenue that arrives before the main menu is set into
 * Orvanta's buffer and stop there. Otherwise they wrap the two sends in callbacks, and report()
 * picks the order and the gate from the format and the mediation. MAX revenue also raises the
 * impression event, ahead of that buffering check.
 */
#include "game/ads/ad_revenue_reporter.hpp"

#include <functional>

#include "engine/core/engine.hpp"
#include "game/services/analytics_names.hpp"
#include "game/services/orvanta_apps_flyer.hpp"
#include "sdk/analytics/analytics_senders.hpp"

namespace AdRevenueReporter {

namespace {

// Shared by the buffered records and the fallback of subPlacementOf, so app-open revenue carries
// the same sub-placement on either path.
constexpr const char* open_ad_sub_placement = "OpenAd";

// The formats whose attribution goes out before their ad-data event; interstitials and AdMob
// rewarded videos report the other way round.
bool attribution_first(Format format, bool max) {
  // A rewarded video attributes first on MAX and second on AdMob. AdMob banners and app-open ads
  // fall to the default and attribute first.
  switch (format) {
    case Format::RewardedVideo: return max;
    case Format::Interestitial: return false;
    default: return true;
  }
}

bool banner(Format format) { return format == Format::Banner || format == Format::MedRect; }

// MAX banners send their analytics only while it is usable, and always attribute.
void report(Format format, bool max, const std::function<void()>& ad_data, const std::function<void()>& attribute) {
  // This test must come before the ordering one, which would send a MAX banner's analytics without
  // the gate. Both callbacks run before this returns, which is why the callers may capture by
  // reference.
  if (max && banner(format)) {
    if (FirebaseManager::Instance().isFirebaseOkToUse()) ad_data();
    attribute();
  } else if (attribution_first(format, max)) {
    attribute();
    ad_data();
  } else {
    ad_data();
    attribute();
  }
}

bool buffered_before_menu(Orvanta& framework, Format format) {
  return format == Format::OpenAd && !framework.isMainMenuSet();
}

}  // namespace

void logAdImpression(const sdk::MaxAdInfo& adInfo) {
  // An impression that comes too early is dropped here, not queued.
  if (!FirebaseManager::Instance().isFirebaseOkToUse()) return;
  engine::current_engine().service<sdk::FirebaseAnalytics>().log_event(
      "ad_impression", {{"ad_platform", "AppLovin"},
                        {"ad_source", adInfo.network_name},
                        {"ad_unit_name", adInfo.ad_unit_identifier},
                        {"ad_format", adInfo.ad_format},
                        {"value", adInfo.revenue},
                        {"currency", "USD"}});
}

void reportMaxRevenue(Format format, Orvanta::Placeholders placement, const std::string& subPlaceholder,
                      const sdk::MaxAdInfo& adInfo) {
  Orvanta& framework = Orvanta::Instance();
  logAdImpression(adInfo);
  // Only the ad-data event and the attribution wait; the impression event above has already been
  // attempted.
  if (buffered_before_menu(framework, format)) {
    // The caller's subPlaceholder is not used for a buffered record. The last two arguments are
    // the AdMob and the MAX record, and the one for the other network stays empty.
    framework.setBufferDataObjs(
        Orvanta::AdData(FirebaseManager::AdStatus::AdPaid, format, placement, open_ad_sub_placement, {}, adInfo));
    return;
  }
  // With true for MAX, a rewarded video attributes first and banners pass the analytics gate.
  report(
      format, true,
      [&] {
        FirebaseManager::Instance().logMaxAdData(FirebaseManager::AdStatus::AdPaid, format, member_name(placement),
                                                 subPlaceholder, adInfo);
      },
      [&] { Orvanta_AppsFlyer::Instance().trackMaxRevenue(adInfo, format); });
}

void reportAdmobRevenue(Format format, Orvanta::Placeholders placement, const std::string& subPlaceholder,
                        const sdk::AdMobPaidValue& adValue) {
  Orvanta& framework = Orvanta::Instance();
  if (buffered_before_menu(framework, format)) {
    framework.setBufferDataObjs(
        Orvanta::AdData(FirebaseManager::AdStatus::AdPaid, format, placement, open_ad_sub_placement, adValue, {}));
    return;
  }
  // With false for AdMob, banners skip the analytics gate and a rewarded video sends its ad data
  // before attribution.
  report(
      format, false,
      [&] {
        FirebaseManager::Instance().logAdmobData(FirebaseManager::AdStatus::AdPaid, format, member_name(placement),
                                                 subPlaceholder, adValue);
      },
      [&] { Orvanta_AppsFlyer::Instance().trackAdmobRevenue(adValue, format); });
}

// The switch names its formats without a default, so a compiler can warn when a new one is added.
// App-open ads break out to the final return.
Orvanta::Placeholders placementOf(const Orvanta& framework, Format format) {
  switch (format) {
    case Format::Banner: return framework.Placeholder_Banner;
    case Format::MedRect: return framework.Placeholder_BigBanner;
    case Format::Interestitial: return framework.Placeholder_Inter;
    case Format::RewardedVideo: return framework.Placeholder_RV;
    case Format::RewardedInterestitial: return framework.Placeholder_RVInter;
    case Format::NativeAds: return Orvanta::Placeholders::Menu;
    case Format::OpenAd: break;
  }
  return Orvanta::Placeholders::Default;
}

std::string subPlacementOf(const Orvanta& framework, Format format) {
  switch (format) {
    case Format::Banner: return framework.banner_subPlaceholder;
    case Format::MedRect: return framework.Bigbanner_subPlaceholder;
    case Format::Interestitial: return framework.Inter_subPlaceholder;
    case Format::RewardedVideo: return framework.RV_subPlaceholder;
    case Format::RewardedInterestitial: return framework.RVInter_subPlaceholder;
    case Format::NativeAds: return "UI";
    case Format::OpenAd: break;
  }
  return open_ad_sub_placement;
}

}  // namespace AdRevenueReporter
