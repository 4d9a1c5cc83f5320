#include "game/core/service_calls.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"

namespace service_calls {

int remote_int(const std::string&, int fallback) { return fallback; }
float remote_float(const std::string&, float fallback) { return fallback; }
bool remote_bool(const std::string&, bool fallback) { return fallback; }
std::string remote_string(const std::string&, const std::string& fallback) { return fallback; }

void log_event(const std::string& name) { engine::log::info("Analytics event " + name); }

void log_level_progression(const std::string& level_status, const std::string& level_type, int level_number,
                           const std::string& fail_reason) {
  engine::log::info(fmt::format("Analytics level progression {} {} {} {}", level_status, level_type,
                                level_number, fail_reason));
}

void bytebrew_custom_event(const std::string& name, const std::string& parameter, int value) {
  engine::log::info(fmt::format("Analytics custom event {} {}={}", name, parameter, value));
}

void restart_interstitial_cooldown() { engine::log::info("Interstitial cool-down restarted"); }
bool interstitial_cooldown_passed() { return true; }

void show_interstitial(const std::string& placement, const std::string& sub_placement) {
  engine::log::info(fmt::format("Interstitial asked at {} ({})", placement, sub_placement));
}

void show_bottom_banner(const std::string& placement) {
  engine::log::info(fmt::format("Banner asked at {}", placement));
}

bool network_reachable() {
  auto* e = engine::Engine::current_or_null();
  if (!e) return false;
  return e->service<engine::Application>().internet_reachability() !=
         engine::NetworkReachability::NotReachable;
}

}  // namespace service_calls
