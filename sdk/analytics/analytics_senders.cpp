#include "sdk/analytics/analytics_senders.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "sdk/analytics/event_log.hpp"

namespace sdk {

void FirebaseAnalytics::log_event(const std::string& name, const NamedParameters& parameters) {
  std::map<std::string, std::string> params(parameters.begin(), parameters.end());
  engine_.service<EventLog>().record("firebase", name, params);
}

void AppsFlyer::start(bool, bool child_directed) {
  started_ = true;
  child_directed_ = child_directed;
}

void AppsFlyer::send_event(const std::string& name, const std::map<std::string, std::string>& values) {
  engine_.service<EventLog>().record("appsflyer", name, values);
}

void AppsFlyer::log_ad_revenue(const std::string& monetization_network, const std::string& mediation_network,
                               const std::string& currency, double revenue,
                               std::map<std::string, std::string> extra) {
  extra["monetization_network"] = monetization_network;
  extra["mediation_network"] = mediation_network;
  extra["currency"] = currency;
  extra["revenue"] = fmt::format("{}", revenue);
  engine_.service<EventLog>().record("appsflyer", "ad_revenue", extra);
}

}  // namespace sdk
