// Scenario commands that press buttons and read what the interface shows.

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "backends/headless/scenario_runner.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/widget_queries.hpp"

namespace automation {
namespace {

// The quotes let a failure message tell an empty text from an object that has no text at all.
std::string shown(const std::optional<std::string>& text) { return text ? "\"" + *text + "\"" : "no text"; }

}  // namespace

void ScenarioRunner::register_interface_commands() {
  commands_["press"] = [this](const Command& c) {
    const engine::ui::PressResult r = engine::ui::press_button(host_.engine().find_path(c.args[0]));
    // Each result other than Pressed fails with its own description, and no frame is stepped then.
    if (r != engine::ui::PressResult::Pressed) {
      fail(c, c.args[0] + ": " + std::string(engine::ui::describe(r)));
      return;
    }
    // What the click set off (destruction, scene switches) settles at the end of a frame.
    host_.step_frame();
  };

  // The readings of the object at the check's path, or a failure naming the path.
  auto readings = [this](const std::string& path, engine::ui::WidgetReadings& out) -> bool {
    engine::GameObject* o = host_.engine().find_path(path);
    // On a missing object the output is left untouched, so callers must test the result before
    // they use the readings.
    if (!o) return false;
    out = engine::ui::read_widgets(*o);
    return true;
  };

  checks_["pressable"] = [readings](const std::vector<std::string>& w) -> CheckResult {
    engine::ui::WidgetReadings r;
    if (!readings(w[1], r)) return {false, "no object at " + w[1]};
    // The optional tells whether there is a button, and its value whether it can be pressed now.
    // The two cases get different messages, so a wrong path is not taken for a disabled button.
    if (!r.pressable) return {false, "no button at " + w[1]};
    const std::string found = *r.pressable ? "true" : "false";
    if (found == w[2]) return {true, {}};
    return {false, "expected pressable " + w[1] + " " + w[2] + ", found " + found};
  };
  checks_["text"] = [readings](const std::vector<std::string>& w) -> CheckResult {
    engine::ui::WidgetReadings r;
    if (!readings(w[1], r)) return {false, "no object at " + w[1]};
    // An object without text never equals a string, so it fails even when the expected text is
    // empty.
    if (r.text == w[2]) return {true, {}};
    return {false, "expected text " + w[1] + " \"" + w[2] + "\", found " + shown(r.text)};
  };
  checks_["fill"] = [readings](const std::vector<std::string>& w) -> CheckResult {
    engine::ui::WidgetReadings r;
    if (!readings(w[1], r)) return {false, "no object at " + w[1]};
    if (!r.fill_amount) return {false, "no image at " + w[1]};
    const double expected = *parse_number(w[2]);
    // The fourth word widens or narrows the allowed difference. By default 0.4995 passes for an
    // expected 0.5, while 0.498 fails.
    const double tolerance = w.size() > 3 ? *parse_number(w[3]) : 0.001;
    if (std::abs(*r.fill_amount - expected) <= tolerance) return {true, {}};
    return {false, "expected fill " + w[1] + " " + w[2] +
                       fmt::format(" (within {}), found {}", tolerance, *r.fill_amount)};
  };

  // Runs for each object of a tree dump. A key is added only when the object has that reading, so
  // a missing key means no such widget, while false or 0 is a real value.
  tree_describers_.push_back([](engine::GameObject& o, nlohmann::json& j) {
    const engine::ui::WidgetReadings r = engine::ui::read_widgets(o);
    if (r.text) j["text"] = *r.text;
    if (r.fill_amount) j["fill"] = *r.fill_amount;
    if (r.pressable) j["pressable"] = *r.pressable;
  });
}

}  // namespace automation
