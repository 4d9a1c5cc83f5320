// findables: the game. A window when a display is available; headless with --headless (and
// --script to run a scenario), or when there is no display, a short demo that prints what happens.

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "apps/app/app.hpp"
#include "apps/headless_host.hpp"
#include "backends/headless/scenario_runner.hpp"
#include "engine/core/log.hpp"

namespace {

bool display_available() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

int run_scenario(findables::HeadlessHost& host, const std::string& script) {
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

int run_demo(findables::HeadlessHost& host, double seconds) {
  std::cout << "No display: running " << seconds << " s of the game headless.\n";
  const int frames = static_cast<int>(seconds * 60);
  for (int i = 0; i < frames; ++i) host.step_frame();
  std::cout << "Demo finished after " << frames << " frames.\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Findables, a hidden-object game"};
  findables::AppOptions options;
  bool headless = false;
  std::string script, data_dir, profile;
  double demo_seconds = 5;
  cli.add_flag("--headless", headless, "Run without a window");
  cli.add_option("--script", script, "Run a scenario file (- for standard input) headless");
  cli.add_option("--data-dir", data_dir, "Folder for the player's progress");
  cli.add_option("--profile", profile, "Device and services profile (JSON)");
  cli.add_option("--seed", options.seed, "Seed of the game's random generator");
  cli.add_option("--demo-seconds", demo_seconds, "Length of the headless demo");
  CLI11_PARSE(cli, argc, argv);

  if (!data_dir.empty()) options.data_dir = data_dir;
  if (!profile.empty()) options.profile_path = profile;

  auto ring = std::make_shared<engine::log::RingSink>();
  engine::log::add_sink(ring);
  const bool scripted = !script.empty();
  // Scenario output is JSON lines and checks on stdout; the log goes to stderr only for errors.
  auto console = std::make_shared<engine::log::ConsoleSink>(scripted ? engine::log::Level::Error
                                                                     : engine::log::Level::Info);
  engine::log::add_sink(console);

  if (!headless && !scripted && display_available()) {
    std::cerr << "findables: this build has no window yet; running headless\n";
  }
  options.use_system_clock = false;
  findables::HeadlessHost host(options, ring);
  std::string error;
  if (!host.start(error)) {
    std::cerr << "findables: " << error << '\n';
    return 2;
  }
  return scripted ? run_scenario(host, script) : run_demo(host, demo_seconds);
}
