#pragma once
// Sample ad units of the simulated AdMob network, put in place of the game's own in test mode.

namespace sdk::sample_ad_units {
inline constexpr const char* admob_banner = "sample/admob/banner";
inline constexpr const char* admob_large_banner = "sample/admob/large-banner";
inline constexpr const char* admob_open_ad = "sample/admob/app-open";
inline constexpr const char* admob_interstitial = "sample/admob/interstitial";
inline constexpr const char* admob_rewarded = "sample/admob/rewarded";
inline constexpr const char* admob_rewarded_interstitial = "sample/admob/rewarded-interstitial";
}  // namespace sdk::sample_ad_units
