/*
 * Looks up per-network options in the device profile and falls back quietly when a section or
 * value is absent or of the wrong type.
 */
#include "sdk/ads/ad_network_settings.hpp"

#include "engine/core/engine.hpp"
#include "engine/device/device_profile.hpp"

namespace sdk {

const nlohmann::json& network_settings(engine::Engine& engine, const std::string& network) {
  // A static null value gives the returned reference something that outlives the call.
  static const nlohmann::json none;
  const nlohmann::json& ads = engine.service<engine::DeviceProfile>().section("ads");
  if (!ads.is_object()) return none;
  auto it = ads.find(network);
  return it != ads.end() && it->is_object() ? *it : none;
}

double network_number(engine::Engine& engine, const std::string& network, const char* name, double fallback) {
  const nlohmann::json& s = network_settings(engine, network);
  if (!s.is_object()) return fallback;
  auto it = s.find(name);
  // Zero is accepted, so a profile can ask for no delay; -1 or a string yields the fallback.
  return it != s.end() && it->is_number() && it->get<double>() >= 0 ? it->get<double>() : fallback;
}

}  // namespace sdk
