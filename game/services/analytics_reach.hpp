#pragma once
// What the analytics operations of FirebaseManager and ByteBrewHelper share: the services they
// send to, the day attached as "CurrentDay" and ByteBrewHelper's log prefix.

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/ads/orvanta.hpp"
#include "sdk/analytics/analytics_senders.hpp"
#include "sdk/bytebrew/bytebrew.hpp"

namespace analytics_reach {

inline sdk::FirebaseAnalytics& firebase() { return engine::current_engine().service<sdk::FirebaseAnalytics>(); }
inline sdk::ByteBrew& bytebrew() { return engine::current_engine().service<sdk::ByteBrew>(); }

// Whole days since the first session, in decimal text; 0 before the framework exists.
inline std::string current_day() {
  const Orvanta* orvanta = Orvanta::instance_or_null();
  return std::to_string(orvanta ? orvanta->UserDayPlayingTheGame : 0);
}

inline void bb_log(const std::string& text) { engine::log::info("Orvanta BB:: " + text); }

}  // namespace analytics_reach
