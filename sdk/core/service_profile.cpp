/*
 * Reads one service's settings out of the device profile's "remote_config" section. The section is
 * looked up again on every read, so a changed setting is seen by the next one. A missing section,
 * or a value of the wrong type in a typed read, gives the fallback, so callers need not check the
 * profile's shape.
 */
#include "sdk/core/service_profile.hpp"

#include "engine/core/engine.hpp"
#include "engine/device/application.hpp"
#include "engine/device/device_profile.hpp"

namespace sdk {

const nlohmann::json& ServiceProfile::section() const {
  // A static null gives the function something to refer to when nothing is found. Callers tell it
  // apart with is_object().
  static const nlohmann::json none;
  const nlohmann::json& remote = engine_.service<engine::DeviceProfile>().section("remote_config");
  if (!remote.is_object()) return none;
  auto it = remote.find(service_);
  return it != remote.end() && it->is_object() ? *it : none;
}

nlohmann::json ServiceProfile::values() const {
  const nlohmann::json& s = section();
  if (s.is_object()) {
    auto it = s.find("values");
    if (it != s.end() && it->is_object()) return *it;
  }
  // An empty object rather than null, so callers can search the result without a check.
  return nlohmann::json::object();
}

double ServiceProfile::seconds(const char* setting, double fallback) const {
  const nlohmann::json& s = section();
  if (!s.is_object()) return fallback;
  auto it = s.find(setting);
  if (it == s.end() || !it->is_number()) return fallback;
  const double v = it->get<double>();
  // Zero is accepted and means no added wait; a negative value such as -1 gives the fallback.
  return v >= 0 ? v : fallback;
}

double ServiceProfile::answer_latency() const {
  constexpr double default_latency_seconds = 0.2;
  return seconds("latency_seconds", default_latency_seconds);
}

const nlohmann::json& ServiceProfile::setting(const char* name) const {
  static const nlohmann::json none;
  const nlohmann::json& s = section();
  if (!s.is_object()) return none;
  auto it = s.find(name);
  // The type is not checked here, so callers test it themselves. The reference points into the
  // profile's document; copy what has to outlast a change to it.
  return it != s.end() ? *it : none;
}

bool ServiceProfile::flag(const char* setting) const {
  const nlohmann::json& s = section();
  if (!s.is_object()) return false;
  auto it = s.find(setting);
  // Only a JSON boolean counts: the text "true" or the number 1 reads as false.
  return it != s.end() && it->is_boolean() && it->get<bool>();
}

int ServiceProfile::whole(const char* setting, int fallback) const {
  const nlohmann::json& s = section();
  if (!s.is_object()) return fallback;
  auto it = s.find(setting);
  // A number written as 3.0 is not an integer in JSON terms here and gives the fallback.
  return it != s.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

bool ServiceProfile::network_reachable() const {
  return engine_.service<engine::Application>().internet_reachability() !=
         engine::NetworkReachability::NotReachable;
}

std::string remote_text(const nlohmann::json& value) {
  // Texts are returned without the quotes dump() would add; true becomes "true", and objects
  // become compact JSON.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return "";
  // A served document is read as text: bytes that are not UTF-8 become U+FFFD rather than throw.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sdk
