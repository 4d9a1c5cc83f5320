// Scenario checks and dumps of the analytics events the game sent since the last mark.

#include <nlohmann/json.hpp>

#include "backends/headless/scenario_runner.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/probes.hpp"

namespace automation {
namespace {

std::string describe(const engine::RecordedEvent& e) {
  std::string text = e.service + " " + e.name;
  for (const auto& [key, value] : e.params) text += " " + key + "=" + value;
  return text;
}

// The wanted pairs need only be a subset of the event's parameters: extra ones are ignored, and an
// empty list matches any event.
bool has_params(const engine::RecordedEvent& e, const std::vector<std::string>& wanted) {
  for (const auto& pair : wanted) {
    // Splits at the first equals sign, so a value may contain more of them: a=b=c asks for key a
    // with value b=c.
    const auto eq = pair.find('=');
    auto it = e.params.find(pair.substr(0, eq));
    if (it == e.params.end() || it->second != pair.substr(eq + 1)) return false;
  }
  return true;
}

}  // namespace

void ScenarioRunner::register_event_commands() {
  // Null when this build records no events; the caller fails with a clear message.
  auto events = [this]() -> std::optional<std::vector<engine::RecordedEvent>> {
    auto& probe = host_.engine().service<engine::Probes>().events_since;
    if (!probe) return std::nullopt;
    // The mark is read when a check runs, not at registration. An empty list means that nothing
    // was sent, which differs from the null of a build without a recorder.
    return probe(event_mark_);
  };
  // Static because the stored lambdas use it long after this function has returned; it also needs
  // no capture.
  static const std::string unavailable = "the analytics event log is not available in this build";

  checks_["event"] = [events](const std::vector<std::string>& w) -> CheckResult {
    const auto all = events();
    if (!all) return {false, unavailable};
    // The event name is w[1], and the parameter pairs start at w[2].
    const std::vector<std::string> wanted(w.begin() + 2, w.end());
    std::string same_name;
    for (const auto& e : *all) {
      if (e.name != w[1]) continue;
      if (has_params(e, wanted)) return {true, {}};
      // Events with the right name but other parameters are gathered, so that a failure shows how
      // close the game came. One full match is enough to pass, whatever else was sent.
      same_name += (same_name.empty() ? "" : "; ") + describe(e);
    }
    std::string expected = w[1];
    for (const auto& pair : wanted) expected += " " + pair;
    return {false, "expected event " + expected + " since the last mark, found " +
                       (same_name.empty() ? "none of that name" : same_name)};
  };
  checks_["no-event"] = [events](const std::vector<std::string>& w) -> CheckResult {
    const auto all = events();
    // Without a recorder the check fails; it must not pass just because no event could be seen.
    if (!all) return {false, unavailable};
    for (const auto& e : *all)
      if (e.name == w[1])
        return {false, "expected no event " + w[1] + " since the last mark, found " + describe(e)};
    return {true, {}};
  };

  dumps_["events"] = [this, events](const Command& c) {
    const auto all = events();
    if (!all) {
      fail(c, unavailable);
      return;
    }
    for (const auto& e : *all)
      emit(nlohmann::json{{"service", e.service}, {"name", e.name}, {"params", e.params}}.dump());
  };
}

}  // namespace automation
