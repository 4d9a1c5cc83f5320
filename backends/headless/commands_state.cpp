// Scenario checks of what the game shows and stores.

#include "backends/headless/scenario_runner.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/probes.hpp"

namespace automation {
namespace {

std::string found_text(const std::string& what, const std::string& expected, const std::string& found) {
  return "expected " + what + " " + expected + ", found " + found;
}

}  // namespace

// The lambdas are only stored here and look their object up again at each run, so no pointer is
// kept from one check to the next. In `w`, word 0 is the check's kind; words 1 and 2 are read
// without a size test because check_shape_error has already counted them.
void ScenarioRunner::register_state_commands() {
  checks_["active"] = [this](const std::vector<std::string>& w) -> CheckResult {
    // A path that finds nothing fails even when "false" is expected: a mistyped path must not
    // pass for a hidden object.
    engine::GameObject* o = host_.engine().find_path(w[1]);
    if (!o) return {false, "no object at " + w[1]};
    const std::string found = o->active_in_hierarchy() ? "true" : "false";
    if (found == w[2]) return {true, {}};
    return {false, found_text("active " + w[1], w[2], found)};
  };
  checks_["children"] = [this](const std::vector<std::string>& w) -> CheckResult {
    engine::GameObject* o = host_.engine().find_path(w[1]);
    if (!o) return {false, "no object at " + w[1]};
    // Direct children only, leaving out those that are inactive or waiting to be destroyed: five
    // children with one hidden and one pending count as 3.
    int n = 0;
    for (auto* ch : o->children())
      if (ch->active_in_hierarchy() && !ch->pending_destroy()) ++n;
    if (std::to_string(n) == w[2]) return {true, {}};
    return {false, found_text("active children of " + w[1], w[2], std::to_string(n))};
  };
  // Takes a pointer to the member rather than the probe itself, so the slot is read when the check
  // runs and a probe installed after registration is still found. An empty slot fails the check
  // instead of being called.
  auto probe_check = [this](const char* what, std::function<std::string()> engine::Probes::*slot) {
    return [this, what, slot](const std::vector<std::string>& w) -> CheckResult {
      auto& probe = host_.engine().service<engine::Probes>().*slot;
      if (!probe) return {false, std::string(what) + " is not available in this build"};
      const std::string found = probe();
      if (found == w[1]) return {true, {}};
      return {false, found_text(what, w[1], found)};
    };
  };
  checks_["state"] = probe_check("game state", &engine::Probes::game_state);
  checks_["mode"] = probe_check("game mode", &engine::Probes::game_mode);
}

}  // namespace automation
