#pragma once
// What a simulated unit does when the services profile names nothing: how long its load takes,
// what one impression earns (US dollars) and how often a banner or native ad on screen is
// refilled, shared by every format so the networks answer alike.

namespace sdk {
inline constexpr double default_ad_load_seconds = 0.5;
inline constexpr double default_ad_revenue = 0.002;
inline constexpr double default_ad_refresh_seconds = 60;
}  // namespace sdk
