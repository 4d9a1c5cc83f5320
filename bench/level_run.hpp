#pragma once
// The game scene with one regular level loaded, set up and its camera landed, for the benchmarks
// that measure play. The store is a real settings file, so a find pays for its commit.

#include <filesystem>
#include <string>

#include "bench/temporary_folder.hpp"
#include "engine/core/engine.hpp"
#include "engine/resources/resources.hpp"
#include "engine/store/settings_store.hpp"
#include "game/modes/simple_levels_level_manager.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/scenes/scene_registry.hpp"

namespace bench_support {

inline constexpr double frame = 1.0 / 60;

inline std::filesystem::path content_dir() {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
}

class LevelRun {
 public:
  LevelRun(const std::string& level_name, int open_areas) {
    engine_.screen().set_size(1080, 1920);
    auto& store = engine_.service<engine::store::SettingsStore>();
    store.open(folder_.path() / "settings.db");
    engine_.service<engine::Resources>().set_root(content_dir());
    register_game_scenes(engine_);
    store.set_int("TutorialPlayed", 1);
    store.set_int("CompassTutorialPlayed", 1);
    store.set_string("LevelOrderPrefs", "Plush_Pals,cutie_pie,blocky,islands,mice_world,beach,city_park");
    engine_.scenes().load("GamePlay");
    step(2);
    auto& starter = *SimpleLevels_LevelManager::Instance;
    int index = 0;
    for (std::size_t i = 0; i < starter.withCloudsLevels.size(); ++i)
      if (starter.withCloudsLevels[i].levelName == level_name) index = static_cast<int>(i);
    // The stored order is the path list's order, so the level number is the base index.
    store.set_int("Level" + std::to_string(index) + "LatestUnlockedArea", open_areas - 1);
    starter.SetlevelByCountSimple(index);
    step(static_cast<int>(4 / frame));
  }

  void step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.step(frame);
  }
  engine::Engine& engine() { return engine_; }
  LevelManagerTrove& level() { return *LevelManagerTrove::instance; }
  AreaHolder& holder() { return *level().AreaHolderObj; }

 private:
  TemporaryFolder folder_;
  engine::Engine engine_;
};

}  // namespace bench_support
