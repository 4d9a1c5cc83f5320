/*
 * Fills in the placement names for an ad event and passes it on. Status events go straight to
 * FirebaseManager through admob or max, while paid impressions go to AdRevenueReporter, which
 * settles their order and gates. The two builders at the end turn a dollar amount into the record
 * that the matching paid overload takes. Nothing is stored here: the placement is read from
 * Orvanta at the moment of the call, so it must be recorded there before the event is reported.
 */
#include "game/ads/ad_data.hpp"

#include <cmath>
#include <string>

#include "game/ads/ad_revenue_reporter.hpp"
#include "game/ads/orvanta.hpp"

namespace ad_data {

namespace {

struct Placement {
  std::string name;
  std::string sub;
};

// A format without a case of its own takes the interstitial pair. The strings are copies, so they
// stay valid if the facade's fields change later.
Placement placement_of(Format format) {
  const Orvanta& o = Orvanta::Instance();
  switch (format) {
    case Format::RewardedVideo: return {std::string(member_name(o.Placeholder_RV)), o.RV_subPlaceholder};
    case Format::RewardedInterestitial:
      return {std::string(member_name(o.Placeholder_RVInter)), o.RVInter_subPlaceholder};
    default: return {std::string(member_name(o.Placeholder_Inter)), o.Inter_subPlaceholder};
  }
}

// MAX's own words for its formats.
const char* max_format_name(Format format) {
  switch (format) {
    case Format::RewardedVideo: return "REWARDED";
    case Format::RewardedInterestitial: return "REWARDED_INTER";
    case Format::OpenAd: return "APPOPEN";
    default: return "INTER";
  }
}

}  // namespace

void admob(Status status, Format format, const std::optional<sdk::AdMobPaidValue>& value) {
  const Placement p = placement_of(format);
  FirebaseManager::Instance().logAdmobData(status, format, p.name, p.sub, value);
}

void max(Status status, Format format, const std::optional<sdk::MaxAdInfo>& info) {
  const Placement p = placement_of(format);
  FirebaseManager::Instance().logMaxAdData(status, format, p.name, p.sub, info);
}

void paid(Format format, const sdk::AdMobPaidValue& value) {
  const Orvanta& o = Orvanta::Instance();
  AdRevenueReporter::reportAdmobRevenue(format, AdRevenueReporter::placementOf(o, format),
                                        AdRevenueReporter::subPlacementOf(o, format), value);
}

void paid(Format format, const sdk::MaxAdInfo& info) {
  const Orvanta& o = Orvanta::Instance();
  AdRevenueReporter::reportMaxRevenue(format, AdRevenueReporter::placementOf(o, format),
                                      AdRevenueReporter::subPlacementOf(o, format), info);
}

sdk::AdMobPaidValue admob_paid_value(double revenue) {
  // Micros are millionths of a dollar: 0.0123 becomes 12300. Rounding keeps a product that lands
  // just under a whole number from losing a micro.
  return {.value_micros = static_cast<std::int64_t>(std::llround(revenue * 1'000'000)), .currency_code = "USD"};
}

sdk::MaxAdInfo max_ad_info(const std::string& unit_id, const std::string& ad_source, Format format, double revenue) {
  return {.ad_unit_identifier = unit_id, .network_name = ad_source, .ad_format = max_format_name(format),
          .revenue = revenue};
}

}  // namespace ad_data
