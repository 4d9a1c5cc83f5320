// Scenario commands that write, check and list the player's stored values directly.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "backends/headless/scenario_runner.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/settings_store.hpp"

namespace automation {
namespace {

using engine::store::Value;

std::string value_text(const Value& v) {
  return std::visit([](const auto& x) { return fmt::format("{}", x); }, v);
}

// The expected text read as the stored type: "5" matches an int 5 and a float 5.
bool value_matches(const Value& stored, const std::string& expected) {
  if (const auto* text = std::get_if<std::string>(&stored)) return *text == expected;
  const auto number = parse_number(expected);
  if (!number) return false;
  if (const auto* i = std::get_if<int>(&stored)) return *number == *i;
  // The game's float arithmetic may land a few units in the last place away from the decimal
  // written in the script.
  const double found = std::get<float>(stored);
  return std::abs(found - *number) <= 1e-6 * std::max(1.0, std::abs(*number));
}

}  // namespace

void ScenarioRunner::register_pref_commands() {
  auto store = [this]() -> engine::store::SettingsStore& {
    return host_.engine().service<engine::store::SettingsStore>();
  };

  commands_["set-pref"] = [store](const Command& c) {
    const std::string& key = c.args[0];
    const std::string& value = c.args[1];
    const std::string type = c.args.size() > 2 ? c.args[2] : "int";
    if (type == "text") {
      store().set_string(key, value);
    } else if (type == "float") {
      store().set_float(key, static_cast<float>(*parse_number(value)));
    } else {
      store().set_int(key, static_cast<int>(*parse_number(value)));
    }
    store().save();
  };
  commands_["delete-pref"] = [store](const Command& c) {
    store().delete_key(c.args[0]);
    store().save();
  };

  checks_["pref"] = [store](const std::vector<std::string>& w) -> CheckResult {
    const std::string& key = w[1];
    const std::string& expected = w[2];
    std::optional<engine::store::Entry> found;
    for (auto& entry : store().entries())
      if (entry.key == key) found = std::move(entry);
    if (!found) {
      if (expected == "absent") return {true, {}};
      return {false, "expected pref " + key + " " + expected + ", found absent"};
    }
    if (expected != "absent" && value_matches(found->value, expected)) return {true, {}};
    return {false, "expected pref " + key + " " + expected + ", found " +
                       engine::store::value_type_name(found->type()) + " " + value_text(found->value)};
  };

  dumps_["prefs"] = [this, store](const Command&) {
    for (const auto& entry : store().entries()) {
      nlohmann::json j{{"key", entry.key}, {"type", engine::store::value_type_name(entry.type())}};
      if (const auto* f = std::get_if<float>(&entry.value)) {
        // The float as written (0.1), not its widening to double (0.10000000149011612).
        j["value"] = std::stod(fmt::format("{}", *f));
      } else {
        std::visit([&j](const auto& x) { j["value"] = x; }, entry.value);
      }
      emit(j.dump());
    }
  };
}

}  // namespace automation
