#pragma once
// What the device profile says about one simulated network ("ads": { "max": { ... } }): fill,
// latency, failing shows, view times and the revenue of a paid impression. Every unit of a
// network reads the same section, so a scenario's `ads` command changes them all at once.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace sdk {

// The network's section, or null when the profile has none.
const nlohmann::json& ad_network_settings(engine::Engine& engine, const std::string& network);
// A non-negative number of the section; anything else gives the fallback.
double ad_network_number(engine::Engine& engine, const std::string& network, const char* name, double fallback);
bool ad_network_flag(engine::Engine& engine, const std::string& network, const char* name, bool fallback);
// "revenue" is one value for every format (0.002) or one per format ({"rewarded": 0.01}); a
// format it does not name pays the fallback.
double ad_network_revenue(engine::Engine& engine, const std::string& network, const std::string& format,
                          double fallback);
// Why a load that ends now finds no ad ("No network", "No fill"), or nothing when it fills.
std::optional<std::string> ad_load_failure(engine::Engine& engine, const std::string& network);
// The mediated network that filled the ad, as a mediation reports it with a load.
std::string ad_source_name(engine::Engine& engine, const std::string& network);

}  // namespace sdk
