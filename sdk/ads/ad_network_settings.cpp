#include "sdk/ads/ad_network_settings.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/device/application.hpp"
#include "engine/device/device_profile.hpp"

namespace sdk {

namespace {
double non_negative(const nlohmann::json& value, double fallback) {
  if (!value.is_number()) return fallback;
  const double number = value.get<double>();
  return std::isfinite(number) && number >= 0 ? number : fallback;
}
}  // namespace

const nlohmann::json& ad_network_settings(engine::Engine& engine, const std::string& network) {
  static const nlohmann::json none;
  const nlohmann::json& ads = engine.service<engine::DeviceProfile>().section("ads");
  if (!ads.is_object()) return none;
  auto it = ads.find(network);
  return it != ads.end() && it->is_object() ? *it : none;
}

double ad_network_number(engine::Engine& engine, const std::string& network, const char* name, double fallback) {
  const nlohmann::json& s = ad_network_settings(engine, network);
  if (!s.is_object()) return fallback;
  auto it = s.find(name);
  return it == s.end() ? fallback : non_negative(*it, fallback);
}

bool ad_network_flag(engine::Engine& engine, const std::string& network, const char* name, bool fallback) {
  const nlohmann::json& s = ad_network_settings(engine, network);
  if (!s.is_object()) return fallback;
  auto it = s.find(name);
  return it != s.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

double ad_network_revenue(engine::Engine& engine, const std::string& network, const std::string& format,
                          double fallback) {
  const nlohmann::json& s = ad_network_settings(engine, network);
  if (!s.is_object()) return fallback;
  auto it = s.find("revenue");
  if (it == s.end()) return fallback;
  if (!it->is_object()) return non_negative(*it, fallback);
  auto by_format = it->find(format);
  return by_format == it->end() ? fallback : non_negative(*by_format, fallback);
}

std::optional<std::string> ad_load_failure(engine::Engine& engine, const std::string& network) {
  if (engine.service<engine::Application>().internet_reachability() == engine::NetworkReachability::NotReachable)
    return "No network";
  if (!engine.service<engine::DeviceProfile>().ad_fill(network)) return "No fill";
  return std::nullopt;
}

std::string ad_source_name(engine::Engine& engine, const std::string& network) {
  const nlohmann::json& s = ad_network_settings(engine, network);
  if (s.is_object()) {
    auto it = s.find("ad_source");
    if (it != s.end() && it->is_string()) return it->get<std::string>();
  }
  return network == "admob" ? "AdMob" : "AppLovin";
}

}  // namespace sdk
