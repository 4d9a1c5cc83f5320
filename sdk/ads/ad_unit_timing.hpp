#pragma once
// How long a simulated unit's load takes when the services profile names no latency, shared by
// every format so the networks answer alike.

namespace sdk {
inline constexpr double default_ad_load_seconds = 0.5;
}  // namespace sdk
