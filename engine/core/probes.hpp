#pragma once
// What automation and developer tools may ask of parts that the engine does not know: the game's
// state and mode, the analytics event log, the remote-configuration and ad stand-ins, the
// renderer's screenshot. Each part fills in its slot when it starts; an empty slot means "not
// available in this build".

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct RecordedEvent {
  std::uint64_t seq = 0;
  std::string service;  // e.g. "firebase", "bytebrew", "appsflyer"
  std::string name;
  std::map<std::string, std::string> params;
};

struct Probes {
  std::function<std::string()> game_state;
  std::function<std::string()> game_mode;
  // Events with seq greater than the given one, and the newest seq (for marks).
  std::function<std::vector<RecordedEvent>(std::uint64_t after)> events_since;
  std::function<std::uint64_t()> last_event_seq;
  // The newest events as the event tools print them, one line each, oldest first.
  std::function<std::vector<std::string>(std::size_t newest)> recent_event_lines;
  // Returns an error text, empty on success.
  std::function<std::string(const std::string& service, const std::string& key, const std::string& value)>
      set_remote;
  // The simulated network's behaviour: "fill on|off", "fail-show on|off", "latency SECONDS",
  // "revenue FORMAT VALUE".
  std::function<std::string(const std::string& network, const std::vector<std::string>& setting)> set_ad_behaviour;
  // The test ad on screen: "finish" runs it to its end, "close" closes it at once.
  std::function<std::string(const std::string& action)> ad_action;
  std::function<bool()> ad_showing;
  std::function<std::string()> ads_json;
  // What the player does to a banner or native ad on screen: "banner tap|expand|collapse",
  // "mrec tap", "native tap".
  std::function<std::string(const std::string& kind, const std::string& action)> banner_action;
  // A banner asked of one network's manager directly, past the placement document (a test aid):
  // "show" or "hide" a "banner", "adaptive", "collapsible" or "mrec".
  std::function<std::string(const std::string& network, const std::string& action, const std::string& kind)>
      banner_request;
  std::function<std::string(const std::string& file)> screenshot;
  // The reminders the phone's notification service holds, one JSON object each.
  std::function<std::vector<std::string>()> notifications;
  // How the review sheet answers its next launch: "ok", "fail" or "never".
  std::function<std::string(const std::string& answer)> review_answer;
  // The consent service: "required" / "not-required", or the simulated player's "answer".
  std::function<std::string(const std::string& setting, const std::string& value)> consent;
  // Whether the store offers an update of the app.
  std::function<std::string(bool available)> update_available;
};

}  // namespace engine
