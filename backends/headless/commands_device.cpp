// Scenario commands that change what the device and the outside services report.

#include <chrono>
#include <cmath>

#include "backends/headless/scenario_runner.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/probes.hpp"
#include "engine/device/application.hpp"
#include "engine/device/device_profile.hpp"
#include "engine/device/wall_clock.hpp"

namespace automation {

void ScenarioRunner::register_device_commands() {
  // Through the device profile, so the stand-ins that read its document see the change as well.
  auto profile = [this]() -> engine::DeviceProfile& {
    // Fetched at each use and not stored, so a command that runs after a restart reaches the
    // profile of the current engine.
    return host_.engine().service<engine::DeviceProfile>();
  };

  // Only the exact word gained gives focus; another word takes it away. The net command treats on
  // in the same way.
  commands_["focus"] = [this](const Command& c) {
    host_.engine().service<engine::Application>().set_focused(c.args[0] == "gained");
  };
  commands_["net"] = [profile](const Command& c) { profile().set_network(c.args[0] == "on"); };
  // Has two forms. With set, the next word is a date and time and the clock jumps to it. Otherwise
  // the first character is dropped and the rest is read as a duration to add, so +90s hands 90s to
  // the parser. Both parse results are dereferenced directly, so the words must be valid before
  // they get here.
  commands_["clock"] = [profile](const Command& c) {
    if (c.args[0] == "set") {
      profile().set_clock(*engine::parse_date_time(c.args[1]));
    } else {
      profile().advance_clock(std::chrono::seconds{*parse_duration_seconds(c.args[0].substr(1))});
    }
  };
  commands_["memory"] = [profile](const Command& c) {
    // Fractions are rounded to the nearest whole number, halves away from zero: 512.5 becomes 513.
    profile().set_free_memory_mb(static_cast<int>(std::lround(*parse_number(c.args[0]))));
  };
  commands_["battery"] = [profile](const Command& c) {
    // Needs both words; anything but charging as the second one means not charging.
    profile().set_battery(static_cast<int>(std::lround(*parse_number(c.args[0]))), c.args[1] == "charging");
  };

  commands_["remote"] = [this](const Command& c) {
    auto& probe = host_.engine().service<engine::Probes>().set_remote;
    const std::string error =
        probe ? probe(c.args[0], c.args[1], c.args[2]) : "remote configuration is not available";
    if (!error.empty()) fail(c, error);
  };
  // The second word is optional, and the probe gets an empty string when it is left out.
  commands_["consent"] = [this](const Command& c) {
    auto& probe = host_.engine().service<engine::Probes>().consent;
    const std::string error =
        probe ? probe(c.args[0], c.args.size() > 1 ? c.args[1] : "") : "the consent service is not available";
    if (!error.empty()) fail(c, error);
  };
  commands_["update"] = [this](const Command& c) {
    auto& probe = host_.engine().service<engine::Probes>().update_available;
    const std::string error = probe ? probe(c.args[0] == "available") : "the update service is not available";
    if (!error.empty()) fail(c, error);
  };
  // The answer is the second word; the first is not read here.
  commands_["review"] = [this](const Command& c) {
    auto& probe = host_.engine().service<engine::Probes>().review_answer;
    const std::string error = probe ? probe(c.args[1]) : "the review sheet is not available";
    if (!error.empty()) fail(c, error);
  };
  dumps_["notifications"] = [this](const Command& c) {
    auto& probe = host_.engine().service<engine::Probes>().notifications;
    if (!probe) {
      fail(c, "the notification service is not available");
      return;
    }
    // Each entry is emitted as it stands, and an empty list prints nothing and still succeeds.
    for (const std::string& line : probe()) emit(line);
  };
  commands_["screenshot"] = [this](const Command& c) {
    auto& probe = host_.engine().service<engine::Probes>().screenshot;
    const std::string error =
        probe ? probe(c.args[0]) : "screenshot needs the offscreen renderer, which this build lacks";
    if (!error.empty()) fail(c, error);
  };
}

}  // namespace automation
