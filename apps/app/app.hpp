#pragma once
// The composition of one run of the game: the engine with every service the game expects, the
// player's store on disk, the device profile, the art and the scenes. Desktop and headless runs
// build the same App; only the front end around it differs.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/device/wall_clock.hpp"

namespace findables {

// The device as a run left it. The device outlives the app: a restart finds the network still off
// and the clock where it had run to, not back at the profile's first morning.
struct DeviceState {
  nlohmann::json profile;
  engine::LocalSeconds clock_local;
  std::chrono::minutes utc_offset{0};
};

struct AppOptions {
  std::optional<std::filesystem::path> data_dir;  // --data-dir; else the platform's data folder
  std::optional<std::string> profile_path;        // --profile
  std::uint64_t seed = 1;                         // --seed
  bool use_system_clock = false;                  // the desktop starts at the real date and time
  std::filesystem::path content_dir;              // level resources, sounds, texts
  std::string first_scene;                        // empty: the game's own first scene
  std::optional<DeviceState> device;              // a restart: this instead of the profile file
};

class App {
 public:
  // Null with `error` set when the run cannot start (an unreadable profile).
  static std::unique_ptr<App> start(const AppOptions& options, std::string& error);
  ~App();

  engine::Engine& engine() { return *engine_; }
  void step(double real_seconds) { engine_->step(real_seconds); }
  bool quit_requested() const;
  DeviceState device_state();

  // Closing the app as a player does: the store is saved.
  void quit();
  // The process dies at once: nothing is saved, no game code runs.
  void crash();

 private:
  App() = default;
  bool install_services(const AppOptions& options, std::string& error);

  std::unique_ptr<engine::Engine> engine_;
  bool closed_ = false;
};

// The content folder: $FINDABLES_CONTENT_DIR, else the one the build was made from.
std::filesystem::path default_content_dir();

}  // namespace findables
