#pragma once
// One run of the game's "GamePlay" scene without a window, as the game tests and the level
// benchmarks both set it up: a 1080x1920 screen, the level resources of a content folder, the
// automation probes and analytics defaults in place, and every log line kept for checks.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/store/settings_store.hpp"

class AreaHolder;
class LevelManagerTrove;
class UIManagerTrove;

namespace game_support {

// The repository: $FINDABLES_SOURCE_DIR, else the one this library was built from.
std::filesystem::path source_dir();
// The small three-area level "cutie_pie" (areas of 3, 2 and 2 items; thresholds 2, 4, 6) and a
// "blocky" that does not parse.
std::filesystem::path fixture_content();
// The game's own levels.
std::filesystem::path game_content();

// The built-in regular level order, and a level's place in it (-1 when it is not there).
inline constexpr const char* default_level_order =
    "Plush_Pals,cutie_pie,blocky,islands,mice_world,beach,city_park";
int level_position(const std::string& level_name);

class GameRun {
 public:
  static constexpr double frame = 1.0 / 60;

  // Without `store_file` the store lives in memory; with it every save commits to that file.
  explicit GameRun(const std::filesystem::path& content,
                   const std::optional<std::filesystem::path>& store_file = std::nullopt);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  engine::store::SettingsStore& store() { return engine.service<engine::store::SettingsStore>(); }
  void run(double seconds);
  void step_frames(int frames);
  // Loads "GamePlay" and lets its first scene switch and first frame happen.
  void load_game_play();
  // Opens the regular level at `position` of the default order from the home screen, with its
  // first `open_areas` areas opened, and waits for the setup and the camera flight that follows.
  void start_regular_level(int position, int open_areas = 1);

  LevelManagerTrove& level();
  AreaHolder& holder();
  UIManagerTrove& bar();
  // The items of the opened areas, in list order.
  engine::GameObject* item(std::size_t index);
  // A pick on the item, as the camera reports a tap that hit it.
  void tap(engine::GameObject* item);

  bool logged(const std::string& text) const { return ring->contains_since(mark, text); }
  void set_mark() { mark = ring->last_seq(); }
  // Analytics events as the services' event log holds them.
  bool event_sent(const std::string& name);

  std::shared_ptr<engine::log::RingSink> ring = std::make_shared<engine::log::RingSink>();
  std::uint64_t mark = 0;
  engine::Engine engine;
};

}  // namespace game_support
