// Loading a level from the press that starts it to its first playable frame (armed for taps,
// camera landed, any brief dismissed), for a challenge level of each mode and a regular level of
// similar size, each on a fresh run so the level file is read and parsed every time. The special
// road waits 5 s and shows its brief 2 s after the load by design; the wall time says what the
// frames of that wait cost, the game seconds how long the player waits.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/button.hpp"
#include "engine/world/camera_controller.hpp"
#include "game/modes/challenge/ch_hard_mode_levelmanager.hpp"
#include "game/modes/challenge/ch_special_level_manager.hpp"
#include "game/modes/simple_levels_level_manager.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "testing/game_run.hpp"

namespace {

using game_support::GameRun;

bool playable(GameRun& game) {
  auto& level = game.level();
  return level.gameStatus == GameStatus::PLAYING && level.Cam && level.Cam->describe().touch_input_enabled;
}

// Steps frames until the level can be played, pressing the brief's start button when it shows.
int frames_to_playable(GameRun& game) {
  int frames = 0;
  auto& bar = game.bar();
  while (!playable(game) && frames < 60 * 60) {
    if (bar.Ch_SpInfoPanel && bar.Ch_SpInfoPanel->active_self())
      bar.infoPanelStartButton->on_click.invoke("StartButton");
    game.step_frames(1);
    ++frames;
  }
  return frames;
}

void measure(benchmark::State& state, const std::string& label, const std::function<void()>& press) {
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<GameRun>(game_support::game_content());
    game->store().set_int("TutorialPlayed", 1);
    game->store().set_int("CompassTutorialPlayed", 1);
    game->load_game_play();
    state.ResumeTiming();
    press();
    frames = frames_to_playable(*game);
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["game_s"] = frames * GameRun::frame;
  state.SetLabel(label);
}

void BM_HardLevelFromButtonToPlayable(benchmark::State& state) {
  measure(state, "hd_orchard, 42 items, 56 x 84", [] { Ch_HardModeLevelmanager::Instance->SetlevelByCount_Ch_Hard(1); });
}
BENCHMARK(BM_HardLevelFromButtonToPlayable)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_SpecialLevelFromButtonToPlayable(benchmark::State& state) {
  measure(state, "sp_sports_day, 36 items, 52 x 84", [] { Ch_SpecialLevelManager::Instance->SetlevelByCount_Ch_SP(2); });
}
BENCHMARK(BM_SpecialLevelFromButtonToPlayable)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_RegularLevelFromCardToPlayable(benchmark::State& state) {
  // Position 5 of the built-in order: the relaxing beach, the smallest regular level.
  measure(state, "beach, 68 items, 56 x 106", [] { SimpleLevels_LevelManager::Instance->SetlevelByCountSimple(5); });
}
BENCHMARK(BM_RegularLevelFromCardToPlayable)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

BENCHMARK_MAIN();
