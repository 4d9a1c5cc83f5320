// Cold start of the "GamePlay" scene with the settings store on disk: from an empty engine to the
// first frame where the home screen's level list takes a press, and, on a first launch, to the
// first frame of the tutorial level.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "bench/temporary_folder.hpp"
#include "engine/core/engine.hpp"
#include "engine/resources/resources.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/modes/level_card_info.hpp"
#include "game/modes/level_selection_script.hpp"
#include "game/modes/resource_loader.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/scenes/scene_registry.hpp"

namespace {

namespace fs = std::filesystem;
constexpr double frame = 1.0 / 60;

fs::path content_dir() { return fs::path(__FILE__).parent_path().parent_path() / "content"; }

using bench_support::TemporaryFolder;

// A store of a player who has finished the tutorial and two levels.
void write_returning_player(const fs::path& file) {
  engine::store::SettingsStore store(file);
  store.set_int("TutorialPlayed", 1);
  store.set_int("CompassTutorialPlayed", 1);
  store.set_string("LevelOrderPrefs", "Plush_Pals,cutie_pie,blocky,islands,mice_world,beach,city_park");
  store.set_int("Level_Unlocked_", 2);
  for (int k = 0; k < 7; ++k) {
    store.set_int("Level_Progress_" + std::to_string(k), k < 2 ? 70 : 0);
    store.set_int("Level_Progress_Total_" + std::to_string(k), 70);
  }
  store.save();
}

// Steps frames until `ready`; returns the frames taken, or -1 after ten simulated seconds.
template <class Ready>
int start_game_play(const fs::path& store_file, Ready ready) {
  engine::Engine e;
  e.install_service(std::make_shared<engine::store::SettingsStore>(store_file));
  e.screen().set_size(1080, 1920);
  e.service<engine::Resources>().set_root(content_dir());
  GameManager::firstOpen = false;
  register_game_scenes(e);
  e.scenes().load("GamePlay");
  for (int frames = 1; frames <= 600; ++frames) {
    e.step(frame);
    if (ready()) return frames;
  }
  return -1;
}

bool first_card_pressable() {
  const auto* list = LevelSelectionScript::instance.get();
  if (!list || list->levelCards.empty()) return false;
  const LevelCardInfo* card = list->levelCards.front().levelBtn.get();
  return card && card->cardButton && card->cardButton->is_pressable();
}

void BM_ColdStartToHomeList(benchmark::State& state) {
  TemporaryFolder folder;
  const fs::path file = folder.path() / "settings.db";
  write_returning_player(file);
  int frames = 0;
  for (auto _ : state) frames = start_game_play(file, first_card_pressable);
  if (frames < 0) state.SkipWithError("the level list never took a press");
  state.counters["frames"] = frames;
}
BENCHMARK(BM_ColdStartToHomeList)->Unit(benchmark::kMillisecond);

void BM_FirstLaunchToTutorialLevel(benchmark::State& state) {
  TemporaryFolder folder;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ignored;
    fs::remove(folder.path() / "settings.db", ignored);
    state.ResumeTiming();
    frames = start_game_play(folder.path() / "settings.db", [] {
      const auto* level = LevelManagerTrove::instance.get();
      return level && level->AreaHolderObj;
    });
  }
  if (frames < 0) state.SkipWithError("the tutorial level never started");
  state.counters["frames"] = frames;
}
BENCHMARK(BM_FirstLaunchToTutorialLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
