// Scenario commands that change what the device and the outside services report.

#include "backends/headless/scenario_runner.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/probes.hpp"

namespace automation {

void ScenarioRunner::register_device_commands() {
  commands_["remote"] = [this](const Command& c) {
    auto& probe = host_.engine().service<engine::Probes>().set_remote;
    const std::string error = probe ? probe(c.args[0], c.args[1], c.args[2]) : "remote configuration is not available";
    if (!error.empty()) fail(c, error);
  };
  commands_["ads"] = [this](const Command& c) {
    auto& probe = host_.engine().service<engine::Probes>().set_ad_fill;
    const std::string error = probe ? probe(c.args[0], c.args[2] == "on") : "ads are not available";
    if (!error.empty()) fail(c, error);
  };
  commands_["screenshot"] = [this](const Command& c) {
    auto& probe = host_.engine().service<engine::Probes>().screenshot;
    const std::string error = probe ? probe(c.args[0]) : "screenshot needs the offscreen renderer, which this build lacks";
    if (!error.empty()) fail(c, error);
  };
}

}  // namespace automation
