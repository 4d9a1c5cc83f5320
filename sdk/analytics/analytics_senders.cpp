/*
 * Passes the game's analytics events on to the engine's shared event log under the name
 * "firebase".
 */
#include "sdk/analytics/analytics_senders.hpp"

#include <stdexcept>

#include "engine/core/engine.hpp"
#include "sdk/analytics/event_log.hpp"

namespace sdk {

FirebaseAnalytics::FirebaseAnalytics(engine::Engine& engine) : engine_(engine), profile_(engine, "firebase") {}

void FirebaseAnalytics::log_event(const std::string& name, const EventParams& parameters) {
  // Asked on each call and before recording, so a call that throws leaves no event behind.
  if (profile_.flag("analytics_throws")) throw std::runtime_error("analytics service unavailable");
  engine_.service<EventLog>().record("firebase", name, parameters);
}

}  // namespace sdk
