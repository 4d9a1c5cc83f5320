#pragma once
// The one road of every paid impression, whatever the format or network: the "ad_impression"
// event for MAX revenue, the ad-data event (which also feeds the player's running ad value) and
// the attribution service, each in the order and under the gates its format has. App-open
// revenue earned before the main menu is set is kept back for the analytics enabling step.

#include <string>

#include "game/ads/orvanta.hpp"
#include "game/services/firebase_manager.hpp"
#include "sdk/ads/paid_records.hpp"

namespace AdRevenueReporter {

using Format = FirebaseManager::AdFormats;

// Logged straight through the analytics service, and only while it is usable.
void logAdImpression(const sdk::MaxAdInfo& adInfo);

// The placement and sub-placement are those the format's show request recorded.
void reportMaxRevenue(Format format, Orvanta::Placeholders placement, const std::string& subPlaceholder,
                      const sdk::MaxAdInfo& adInfo);
void reportAdmobRevenue(Format format, Orvanta::Placeholders placement, const std::string& subPlaceholder,
                        const sdk::AdMobPaidValue& adValue);

// The placement the framework last recorded for a format (app-open ads report their own).
Orvanta::Placeholders placementOf(const Orvanta& framework, Format format);
std::string subPlacementOf(const Orvanta& framework, Format format);

}  // namespace AdRevenueReporter
