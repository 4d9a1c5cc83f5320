// findables: the game. A window when a display is available (or when a screenshot is asked for,
// on the windowless video driver); headless with --headless (and --script to run a scenario), or
// when there is no display, a short demo that tells what happens. The developer log reaches the
// console only with --log (a scenario's errors always do).

#include <CLI/CLI.hpp>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "apps/app/app.hpp"
#include "apps/desktop_host.hpp"
#include "apps/headless_demo.hpp"
#include "apps/headless_host.hpp"
#include "apps/log_commands.hpp"
#include "backends/headless/scenario_runner.hpp"
#include "engine/core/log.hpp"

namespace {

int run_scenario(automation::AppHost& host, const std::string& script) {
  const bool from_stdin = script == "-";
  std::ifstream file;
  if (!from_stdin) {
    file.open(script);
    if (!file) {
      std::cerr << "findables: cannot read scenario " << script << '\n';
      return 2;
    }
  }
  automation::ScenarioRunner runner(host, std::cout);
  return runner.run(from_stdin ? std::cin : file, from_stdin);
}

// A scenario is a file of lines or a pipe: a folder reads as no lines at all (and would pass as a
// run of nothing), a device such as /dev/zero as one endless line.
std::string scenario_problem(const std::string& script) {
  if (script.empty() || script == "-") return {};
  std::error_code ec;
  const auto status = std::filesystem::status(script, ec);
  if (ec) return "cannot read scenario " + script + " (" + ec.message() + ")";
  if (std::filesystem::is_regular_file(status) || std::filesystem::is_fifo(status)) return {};
  return "scenario " + script + " is not a file";
}

// Lengths of play: a finite number of seconds, from none up to the longest a scenario may wait.
std::string seconds_problem(const char* flag, double seconds) {
  constexpr double longest = 1e6;
  if (std::isfinite(seconds) && seconds >= 0 && seconds <= longest) return {};
  return std::string(flag) + " wants seconds from 0 to 1000000";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Findables, a hidden-object game"};
  findables::AppOptions options;
  findables::DesktopOptions desktop;
  bool headless = false;
  std::string script, data_dir, profile, window_size;
  findables::DemoOptions demo;
  cli.add_flag("--headless", headless, "Run without a window");
  cli.add_option("--script", script, "Run a scenario file (- for standard input) headless");
  cli.add_option("--data-dir", data_dir, "Folder for the player's progress");
  cli.add_option("--profile", profile, "Device and services profile (JSON)");
  cli.add_option("--seed", options.seed, "Seed of the game's random generator");
  cli.add_option("--demo-seconds", demo.seconds, "Length of the headless demo");
  cli.add_flag("--log", demo.developer_log, "Print the game's developer log on the console");
  cli.add_option("--window", window_size, "Window size as WIDTHxHEIGHT (default 540x960)");
  cli.add_flag("--fullscreen", desktop.window.fullscreen, "Start full screen");
  cli.add_option("--screenshot", desktop.screenshot, "Write a PNG of the game to FILE and quit");
  cli.add_option("--screenshot-after", desktop.screenshot_after, "Seconds to play before the screenshot");
  findables::LogCommands log_commands;
  findables::add_log_commands(cli, log_commands);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help prints and succeeds; any other flag that does not parse is bad input, exit 2.
    const int printed = cli.exit(e);
    return printed == 0 ? 0 : 2;
  }
  if (auto code = findables::run_log_command(log_commands, std::cout, std::cerr)) return *code;
  for (const std::string& problem :
       {scenario_problem(script), seconds_problem("--demo-seconds", demo.seconds),
        seconds_problem("--screenshot-after", desktop.screenshot_after)}) {
    if (problem.empty()) continue;
    std::cerr << "findables: " << problem << '\n';
    return 2;
  }

  if (!data_dir.empty()) options.data_dir = data_dir;
  if (!profile.empty()) options.profile_path = profile;
  if (!window_size.empty()) {
    const auto size = engine::sdl::parse_window_size(window_size);
    if (!size) {
      std::cerr << "findables: --window wants WIDTHxHEIGHT, such as 540x960\n";
      return 2;
    }
    desktop.window.width = size->first;
    desktop.window.height = size->second;
  }

  auto ring = std::make_shared<engine::log::RingSink>();
  engine::log::add_sink(ring);
  const bool scripted = !script.empty();
  // Scenario output is JSON lines and checks on stdout; the log goes to stderr only for errors.
  if (scripted || demo.developer_log)
    engine::log::add_sink(std::make_shared<engine::log::ConsoleSink>(
        demo.developer_log ? engine::log::Level::Info : engine::log::Level::Error));

  const bool windowed =
      !headless && !scripted && (engine::sdl::display_available() || !desktop.screenshot.empty());
  if (windowed) {
    if (auto code = findables::run_desktop(options, desktop)) return *code;
    std::cerr << "findables: running headless instead\n";
  }
  options.use_system_clock = false;
  findables::HeadlessHost host(options, ring);
  std::string error;
  if (!host.start(error)) {
    std::cerr << "findables: " << error << '\n';
    return 2;
  }
  findables::ScreenshotHost pictures(host);
  return scripted ? run_scenario(pictures, script)
                  : findables::run_demo(host, pictures, demo, desktop, std::cout);
}
