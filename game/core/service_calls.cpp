/*
 * Forwards gameplay's requests to the remote defaults, the analytics helpers and the ad facade, so
 * callers need none of their headers. Names arrive as plain strings and are turned into the
 * services' own enumerations here, with a fixed member as the fallback. Nothing is kept between
 * calls in this layer; the interstitial cool-down lives in FirebaseManager.
 */
#include "game/core/service_calls.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/analytics_names.hpp"
#include "game/services/byte_brew_helper.hpp"
#include "game/services/firebase_manager.hpp"
#include "game/services/set_firebase_defaults.hpp"

namespace service_calls {

namespace tuning {
// Each table row becomes one function named after its key that calls its getter. The reading,
// built_in and fallback columns are not used in this expansion, but the parameter list must still
// match the table's rows.
#define FINDABLES_TUNING_ACCESSOR(key, getter, type, reading, built_in, fallback) \
  type key() { return SetFirebaseDefaults::instance().getter(); }
FINDABLES_TUNING_TABLE(FINDABLES_TUNING_ACCESSOR)
#undef FINDABLES_TUNING_ACCESSOR
}  // namespace tuning

void log_event(const std::string& name) { Orvanta::Instance().logEvent(name); }

void log_level_progression(const std::string& level_status, const std::string& level_type, int level_number,
                           const std::string& fail_reason) {
  using F = FirebaseManager;
  // The second argument of enum_named is the member used for an unknown name, so a misspelt status
  // is logged as LevelStart and not rejected.
  Orvanta::Instance().logLevelProgression(enum_named(level_status, F::LevelStatus::LevelStart),
                                          enum_named(level_type, F::LevelType::Classic), level_number,
                                          enum_named(fail_reason, F::LevelFailReason::NotApplicable));
}

void bytebrew_custom_event(const std::string& name, const std::string& parameter, int value) {
  // Without a live helper the event is dropped, not queued. The value travels as text, so 5 is
  // sent as "5".
  if (auto* bytebrew = ByteBrewHelper::Instance())
    bytebrew->logCustomEvent(name, parameter, std::to_string(value));
}

void restart_interstitial_cooldown() { FirebaseManager::setTime1ForAds(); }
// Asking has a side effect: a true answer starts the next wait, so call it only when an ad will
// follow and keep the result instead of asking twice.
bool interstitial_cooldown_passed() { return FirebaseManager::isDealayCompleteForAds(); }

void show_interstitial(const std::string& placement, const std::string& sub_placement) {
  engine::log::info("Interstitial asked at " + placement + " (" + sub_placement + ")");
  // An unknown placement becomes Default, while the sub-placement is passed on unchanged; the log
  // line above keeps the name as the caller gave it.
  Orvanta::Instance().ShowInterestitial(enum_named(placement, Orvanta::Placeholders::Default), sub_placement);
}

void show_bottom_banner(const std::string& placement) {
  engine::log::info("Banner asked at " + placement);
  Orvanta::Instance().ShowBanner(enum_named(placement, Orvanta::Placeholders::Default), "",
                                 Orvanta::AdmobAdSize::Banner, Orvanta::AdmobAdPosition::Bottom,
                                 Orvanta::MaxBannerPosition::BottomCenter, false);
}

bool network_reachable() {
  auto* e = engine::Engine::current_or_null();
  // With no engine running there is no Application service to ask, so the answer is offline.
  if (!e) return false;
  return e->service<engine::Application>().internet_reachability() !=
         engine::NetworkReachability::NotReachable;
}

}  // namespace service_calls
