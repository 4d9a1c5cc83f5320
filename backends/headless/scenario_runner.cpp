/*
 * Runs a scenario against the app host, frame by frame, and writes the outcome as text lines.
 * Registration fills two tables of handlers by name, one for commands and one for checks; `run`
 * parses lines and sends each command through `execute`, and `expect` and `until` reach the checks
 * through `evaluate`. All results end in `report`, whose two counters decide the exit code. The
 * marks set by `mark` are shared state that limits how far back later checks look.
 */
#include "backends/headless/scenario_runner.hpp"

#include <cmath>
#include <istream>
#include <ostream>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/probes.hpp"

namespace automation {

// Until the first mark, log and event checks look at everything since the app started.
ScenarioRunner::ScenarioRunner(AppHost& host, std::ostream& out) : host_(host), out_(out) {
  register_commands();
}

void ScenarioRunner::register_commands() {
  register_time_commands();
  register_input_commands();
  register_device_commands();
  register_state_commands();
  register_interface_commands();
  register_world_commands();
  register_pref_commands();
  register_event_commands();
  register_ad_commands();
  register_dump_commands();
  commands_["expect"] = [this](const Command& c) { report(c, evaluate(c.args)); };
}

void ScenarioRunner::frames(int n) {
  for (int i = 0; i < n; ++i) host_.step_frame();
}

void ScenarioRunner::emit(const std::string& json_line) { out_ << json_line << '\n'; }

void ScenarioRunner::report(const Command& c, const CheckResult& r) {
  if (r.ok) {
    ++passed_;
    out_ << "ok line " << c.line << '\n';
  } else {
    ++failed_;
    out_ << "FAIL line " << c.line << ": " << r.detail << '\n';
  }
}

// A command that cannot do its work counts as a failed check, so it also turns the exit code to 1.
void ScenarioRunner::fail(const Command& c, const std::string& why) {
  report(c, {false, c.name + ": " + why});
}

CheckResult ScenarioRunner::evaluate(const std::vector<std::string>& check) {
  auto it = checks_.find(check.at(0));
  if (it == checks_.end()) return {false, "unknown check " + check[0]};
  return it->second(check);
}

void ScenarioRunner::execute(const Command& c) {
  auto it = commands_.find(c.name);
  if (it == commands_.end()) {
    fail(c, "not available in this build");
    return;
  }
  // An exception costs only the current command: it is reported as a failure and the script goes
  // on.
  try {
    it->second(c);
  } catch (const std::exception& e) {
    fail(c, e.what());
  }
}

int ScenarioRunner::run(std::istream& in, bool interactive) {
  std::vector<Command> script;
  std::string line;
  int number = 0;
  // A file is checked whole before anything runs; standard input runs each line as it arrives.
  auto handle = [&](const Command& c) {
    execute(c);
    if (interactive) out_ << "done " << c.line << '\n';
    out_.flush();
  };
  while (std::getline(in, line)) {
    ++number;
    ParseResult parsed = parse_line(line, number);
    if (!parsed.error.empty()) {
      out_ << "parse error line " << number << ": " << parsed.error << " (" << line << ")\n";
      out_.flush();
      return 2;
    }
    if (!parsed.command) {
      // Blank and comment lines are answered too, so whoever feeds the input can wait for one
      // "done" per line.
      if (interactive) out_ << "done " << number << '\n' << std::flush;
      continue;
    }
    if (interactive) {
      handle(*parsed.command);
    } else {
      script.push_back(std::move(*parsed.command));
    }
  }
  for (const auto& c : script) handle(c);
  out_ << passed_ << " passed, " << failed_ << " failed\n";
  out_.flush();
  return failed_ > 0 ? 1 : 0;
}

// ---- time ----

void ScenarioRunner::register_time_commands() {
  commands_["wait"] = [this](const Command& c) {
    // Time is counted as 60 frames to the second: 0.5 waits 30 frames. The parser's limit of a
    // million seconds gives 60 million frames, which fits an int.
    frames(static_cast<int>(std::lround(*parse_number(c.args[0]) * 60.0)));
  };
  commands_["frames"] = [this](const Command& c) { frames(static_cast<int>(*parse_number(c.args[0]))); };
  commands_["until"] = [this](const Command& c) {
    const std::vector<std::string> check(c.args.begin(), c.args.end() - 1);
    const int limit = static_cast<int>(std::lround(*parse_number(c.args.back()) * 60.0));
    // With no time to wait the check is read once, as it stands.
    CheckResult r = limit > 0 ? CheckResult{} : evaluate(check);
    // Each pass steps a frame before it reads the check, so with a timeout the state before the
    // first frame is not looked at. The last failure's detail is kept for the report.
    for (int i = 0; i < limit; ++i) {
      host_.step_frame();
      r = evaluate(check);
      if (r.ok) break;
    }
    if (!r.ok) r.detail = "timed out after " + c.args.back() + " s: " + r.detail;
    report(c, r);
  };
  commands_["mark"] = [this](const Command&) {
    log_mark_ = host_.log_ring().last_seq();
    // Without an event counter the event mark stays where it was, while the log mark still moves.
    if (auto& p = host_.engine().service<engine::Probes>(); p.last_event_seq)
      event_mark_ = p.last_event_seq();
  };
  commands_["restart"] = [this](const Command&) { host_.restart(); };
  commands_["crash"] = [this](const Command&) { host_.crash(); };
  checks_["log"] = [this](const std::vector<std::string>& w) -> CheckResult {
    if (host_.log_ring().contains_since(log_mark_, w[1])) return {true, {}};
    return {false, "expected a log line containing \"" + w[1] + "\" since the last mark, found none"};
  };
  checks_["no-log"] = [this](const std::vector<std::string>& w) -> CheckResult {
    for (const auto& l : host_.log_ring().since(log_mark_))
      if (l.text.find(w[1]) != std::string::npos)
        return {false, "expected no log line containing \"" + w[1] + "\", found \"" + l.text + "\""};
    return {true, {}};
  };
}

}  // namespace automation
