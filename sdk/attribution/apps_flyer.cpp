/*
 * Takes the attribution client from stopped through starting to running, and routes outgoing
 * events by that state: recorded in the event log when running, held while starting, refused with
 * a warning otherwise. init() has to come before start(), which stays off while the developer key
 * is empty. The start answer and then the conversion answer each pass through the main-thread
 * queue, so they arrive on separate later frames.
 */
#include "sdk/attribution/apps_flyer.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "sdk/analytics/event_log.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {

namespace {
constexpr const char* organic_install = R"({"af_status":"Organic","is_first_launch":true})";

// The map is walked in key order, so the parameters go out sorted by key.
EventParams text_params(const std::map<std::string, std::string>& values) {
  return {values.begin(), values.end()};
}
}  // namespace

AppsFlyer::AppsFlyer(engine::Engine& engine) : engine_(engine), profile_(engine, "appsflyer") {}

void AppsFlyer::init(const std::string& dev_key, const std::string& app_id, ConversionReceiver receiver) {
  dev_key_ = dev_key;
  app_id_ = app_id;
  receiver_ = std::move(receiver);
}

void AppsFlyer::start() {
  if (running_ || starting_) return;
  if (dev_key_.empty()) {
    engine::log::warning("AppsFlyer: start without a developer key; the service stays off");
    return;
  }
  starting_ = true;
  // The outcome is settled when start() is called; a connection lost or regained during the
  // latency does not change it.
  const bool ok = profile_.network_reachable() && !profile_.flag("fail");
  engine_.service<MainThreadQueue>().post_after(profile_.answer_latency(), [this, ok] { on_started(ok); });
}

void AppsFlyer::on_started(bool ok) {
  // Both flags are set before the held events go out, because send() routes by them. With the old
  // values it would push each event back into held_ while the loop below walks it.
  starting_ = false;
  running_ = ok;
  if (!ok) {
    if (!held_.empty())
      engine::log::warning("AppsFlyer: start failed; " + std::to_string(held_.size()) +
                           " held events dropped");
    held_.clear();
    return;
  }
  for (Held& h : held_) send(h.name, std::move(h.params));
  held_.clear();
  // The receiver may be gone by the time the answer comes; a copy keeps the call safe.
  const ConversionReceiver receiver = receiver_;
  const bool fails = profile_.flag("conversion_fails");
  // Anything but an object under "conversion_data" gives the organic install. The text is built
  // now, so the queued answer owns its copy and does not read the profile again.
  const nlohmann::json& served = profile_.setting("conversion_data");
  const std::string data = served.is_object() ? served.dump() : organic_install;
  engine_.service<MainThreadQueue>().post_after(profile_.answer_latency(), [receiver, fails, data] {
    if (fails && receiver.on_failure) receiver.on_failure("conversion data not available");
    // One of the two callbacks is tried, by "conversion_fails"; an unset one is skipped. After a
    // failed start neither runs, since that path has returned earlier.
    if (!fails && receiver.on_success) receiver.on_success(data);
  });
}

void AppsFlyer::send(const std::string& name, EventParams params) {
  if (running_) {
    engine_.service<EventLog>().record("appsflyer", name, params);
  } else if (starting_) {
    held_.push_back({name, std::move(params)});
  } else {
    engine::log::warning("AppsFlyer: " + name + " sent before start; not sent");
  }
}

void AppsFlyer::send_event(const std::string& name, const std::map<std::string, std::string>& values) {
  send(name, text_params(values));
}

void AppsFlyer::log_ad_revenue(const std::string& monetization_network, const std::string& mediation_network,
                               const std::string& currency, double revenue,
                               const std::map<std::string, std::string>& extra) {
  EventParams params{{"monetization_network", monetization_network},
                     {"mediation_network", mediation_network},
                     {"currency", currency},
                     {"revenue", revenue}};
  // The extra values follow the four fixed ones and are appended, not merged: an extra "currency"
  // becomes a second entry under that name.
  for (const auto& [key, value] : extra) params.emplace_back(key, value);
  send("ad_revenue", std::move(params));
}

void AppsFlyer::update_server_uninstall_token(const std::string& token) {
  send("uninstall_token", {{"token", token}});
}

}  // namespace sdk
