/*
 * Reads and changes the stored power-up counts, each change starting from owned, which turns a
 * negative value into 0.
 */
#include "game/powerups/power_up_counts.hpp"

#include <limits>

#include "engine/core/log.hpp"
#include "game/core/prefs.hpp"
#include "game/rewards/daily_reward_manager.hpp"

namespace power_ups {

namespace {
constexpr int largest_badge_count = 99;
}

int owned(const char* key) {
  const int stored = prefs::get_int(key, 0);
  if (stored >= 0) return stored;
  engine::log::error(std::string("Stored ") + key + " is " + std::to_string(stored) + "; counted as 0");
  return 0;
}

bool spend_one(const char* key) {
  const int count = owned(key);
  if (count == 0) {
    // A 0 from owned may stand for a negative stored value; writing 0 repairs it, so later reads
    // no longer log it.
    if (prefs::get_int(key, 0) != 0) prefs::set_int(key, 0);
    return false;
  }
  // Not saved here, unlike in grant_one; the caller does that.
  prefs::set_int(key, count - 1);
  return true;
}

void grant_one(const char* key) {
  const int count = owned(key);
  // A damaged -3 reads as 0, so one grant stores 1.
  prefs::set_int(key, count == std::numeric_limits<int>::max() ? count : count + 1);
  prefs::save();
}

std::string badge_text(int count) {
  if (count < 0) return "0";
  return count > largest_badge_count ? std::to_string(largest_badge_count) + "+" : std::to_string(count);
}

void report_watched_video() {
  if (auto* missions = DailyRewardManager::instance.get()) missions->Watch_RewardedAds();
}

}  // namespace power_ups
