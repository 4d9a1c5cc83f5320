#pragma once
// The game scene with one regular level loaded, set up and its camera landed, for the benchmarks
// that measure play. The store is a real settings file, so a find pays for its commit.

#include <string>

#include "bench/temporary_folder.hpp"
#include "engine/core/engine.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/level_manager_trove.hpp"
#include "testing/game_run.hpp"

namespace bench_support {

inline constexpr double frame = game_support::GameRun::frame;

class LevelRun {
 public:
  LevelRun(const std::string& level_name, int open_areas)
      : game_(game_support::game_content(), folder_.path() / "settings.db") {
    // The power-up lesson would cover the scene; a returning player has seen it.
    game_.store().set_int("CompassTutorialPlayed", 1);
    game_.start_regular_level(game_support::level_position(level_name), open_areas);
  }

  void step(int frames) { game_.step_frames(frames); }
  engine::Engine& engine() { return game_.engine; }
  LevelManagerTrove& level() { return game_.level(); }
  AreaHolder& holder() { return game_.holder(); }

 private:
  TemporaryFolder folder_;  // before the run: the store's file outlives it
  game_support::GameRun game_;
};

}  // namespace bench_support
