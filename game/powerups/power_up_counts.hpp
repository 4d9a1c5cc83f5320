#pragma once
// The stored power-up counts ("COMPASS", "MAGNIFIER", "TIMER") as the power-ups read and change
// them. A count damaged in the store (negative) reads as none and is logged; spending never goes
// below 0 and granting never wraps around, so a strange stored value can be shown and used safely.

#include <string>

namespace power_ups {

inline constexpr const char* compass_key = "COMPASS";
inline constexpr const char* magnifier_key = "MAGNIFIER";
inline constexpr const char* timer_key = "TIMER";

int owned(const char* key);
// One fewer, never below 0; returns whether one was there to spend.
bool spend_one(const char* key);
// One more, written and saved at once.
void grant_one(const char* key);
// The badge shows small counts as they are and large ones as "99+", which fits the badge.
std::string badge_text(int count);

// Both pointing power-ups' rewarded videos and grants report the same way to the daily missions.
void report_watched_video();

}  // namespace power_ups
