#pragma once
// The game's one road to remote tuning values, analytics and ads. Gameplay code asks here; the
// bodies hand each call to the remote-configuration getters and the ad facade.

#include <string>

#include "game/services/tuning_table.hpp"

namespace service_calls {

// The tuning values, one typed accessor per key, read afresh on every call.
namespace tuning {
#define FINDABLES_TUNING_ACCESSOR(key, getter, type, reading, built_in, fallback) type key();
FINDABLES_TUNING_TABLE(FINDABLES_TUNING_ACCESSOR)
#undef FINDABLES_TUNING_ACCESSOR
}  // namespace tuning

// Analytics. Level status, type and fail reason travel as their member names; a name that is
// not one reads as the first member.
void log_event(const std::string& name);
void log_level_progression(const std::string& level_status, const std::string& level_type, int level_number,
                           const std::string& fail_reason = "NotApplicable");
void bytebrew_custom_event(const std::string& name, const std::string& parameter, int value);

// Interstitial pacing: the cool-down restarts on demand; asking whether it passed restarts it too
// when it has.
void restart_interstitial_cooldown();
bool interstitial_cooldown_passed();

// Ads at a placement of the ad facade, with a free-text sub-placement.
void show_interstitial(const std::string& placement, const std::string& sub_placement);
void show_bottom_banner(const std::string& placement);

bool network_reachable();

}  // namespace service_calls
