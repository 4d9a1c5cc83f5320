#pragma once
// Runs scenario commands against a running app, frame by frame, and prints what it sees.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "backends/headless/app_host.hpp"
#include "backends/headless/scenario_parser.hpp"

namespace engine {
class GameObject;
}

namespace automation {

struct CheckResult {
  bool ok = false;
  std::string detail;  // what was expected and what was found
};

class ScenarioRunner {
 public:
  ScenarioRunner(AppHost& host, std::ostream& out);

  // Runs a whole script. Returns the exit code: 0 all checks passed, 1 a check failed,
  // 2 a line did not parse. With `interactive`, every command's output ends with "done N" and is
  // flushed at once.
  int run(std::istream& in, bool interactive);

  // One parsed command; a command that cannot do its work counts as a failed check.
  void execute(const Command& c);

  int passed() const { return passed_; }
  int failed() const { return failed_; }

 private:
  using Handler = std::function<void(const Command&)>;
  void register_commands();
  // Command groups, one file each.
  void register_time_commands();
  void register_input_commands();
  void register_device_commands();
  void register_state_commands();
  void register_interface_commands();
  void register_world_commands();
  void register_pref_commands();
  void register_event_commands();
  void register_dump_commands();
  void register_ad_commands();
  CheckResult evaluate(const std::vector<std::string>& check);
  void report(const Command& c, const CheckResult& r);
  void fail(const Command& c, const std::string& why);
  void frames(int n);
  void tap_at(float x, float y);
  void emit(const std::string& json_line);

  AppHost& host_;
  std::ostream& out_;
  std::map<std::string, Handler> commands_;
  std::map<std::string, std::function<CheckResult(const std::vector<std::string>&)>> checks_;
  std::map<std::string, Handler> dumps_;
  // Modules add their fields (text, fill, pressable, ...) to each object's tree line.
  std::vector<std::function<void(engine::GameObject&, nlohmann::json&)>> tree_describers_;
  std::uint64_t log_mark_ = 0;
  std::uint64_t event_mark_ = 0;
  int passed_ = 0;
  int failed_ = 0;
};

}  // namespace automation
