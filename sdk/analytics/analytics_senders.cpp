#include "sdk/analytics/analytics_senders.hpp"

#include "engine/core/engine.hpp"
#include "sdk/analytics/event_log.hpp"

namespace sdk {

void FirebaseAnalytics::log_event(const std::string& name, const EventParams& parameters) {
  engine_.service<EventLog>().record("firebase", name, parameters);
}

}  // namespace sdk
