#pragma once
// What the device profile says about one simulated ad network ("ads": { "max": { ... } }).

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Engine;
}

namespace sdk {

// The network's section; null when the profile has none.
const nlohmann::json& network_settings(engine::Engine& engine, const std::string& network);
// A number of the section that is not negative; `fallback` otherwise.
double network_number(engine::Engine& engine, const std::string& network, const char* name, double fallback);

}  // namespace sdk
