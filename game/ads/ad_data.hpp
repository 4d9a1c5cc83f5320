#pragma once
// The loaders' analytics: a network event of one format, with the placement and sub-placement the
// facade last recorded for that format, through the AdMob or the MAX road of the analytics owner,
// and a paid impression's revenue to attribution as well.

#include <optional>

#include "game/services/firebase_manager.hpp"
#include "sdk/ads/paid_records.hpp"

namespace ad_data {

using Format = FirebaseManager::AdFormats;
using Status = FirebaseManager::AdStatus;

void admob(Status status, Format format, const std::optional<sdk::AdMobPaidValue>& value = std::nullopt);
void max(Status status, Format format, const std::optional<sdk::MaxAdInfo>& info = std::nullopt);

// What each mediation hands over with a paid impression of `revenue` US dollars.
sdk::AdMobPaidValue admob_paid_value(double revenue);
sdk::MaxAdInfo max_ad_info(const std::string& unit_id, const std::string& ad_source, Format format, double revenue);

}  // namespace ad_data
