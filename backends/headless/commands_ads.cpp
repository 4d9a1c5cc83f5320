// Scenario commands of the simulated ad networks: how each network behaves, the full-screen test
// ad and what each network holds.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backends/headless/scenario_runner.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/probes.hpp"

namespace automation {

void ScenarioRunner::register_ad_commands() {
  // The probes are looked up anew for each command, so after a restart the engine then in place is
  // asked. Each probe may be unset, which is why it is tested before the call.
  auto probes = [this]() -> engine::Probes& { return host_.engine().service<engine::Probes>(); };
  commands_["ads"] = [this, probes](const Command& c) {
    auto& probe = probes().set_ad_behaviour;
    // The first word goes to the probe by itself and the rest as a list: a b c becomes a with {b,
    // c}. At least one word must be present.
    const std::vector<std::string> setting(c.args.begin() + 1, c.args.end());
    // An empty string means success; other text becomes the failure message.
    const std::string error = probe ? probe(c.args[0], setting) : "ads are not available";
    if (!error.empty()) fail(c, error);
  };
  commands_["ad"] = [this, probes](const Command& c) {
    auto& probe = probes().ad_action;
    const std::string error = probe ? probe(c.args[0]) : "ads are not available";
    if (!error.empty()) fail(c, error);
  };
  checks_["ad"] = [probes](const std::vector<std::string>& w) -> CheckResult {
    auto& probe = probes().ad_showing;
    if (!probe) return {false, "ads are not available in this build"};
    // Only the words showing and none can ever match, so another expected word always fails.
    const std::string found = probe() ? "showing" : "none";
    if (found == w[1]) return {true, {}};
    return {false, "expected ad " + w[1] + ", found " + found};
  };
  dumps_["ads"] = [this, probes](const Command& c) {
    auto& probe = probes().ads_json;
    if (!probe) {
      fail(c, "ads are not available in this build");
      return;
    }
    emit(probe());
  };
}

}  // namespace automation
