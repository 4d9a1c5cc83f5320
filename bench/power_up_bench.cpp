// Power-up costs: a frame of the largest level with the compass turning towards its target, and
// choosing a hint target among every item still to find (which must grow no worse than linearly).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/level_run.hpp"
#include "engine/core/engine.hpp"
#include "game/powerups/timer_compass.hpp"

namespace {

using bench_support::frame;
using bench_support::LevelRun;

void BM_FrameOfTheLargestLevelWithTheCompassRunning(benchmark::State& state) {
  LevelRun run("city_park", 4);
  run.engine().service<engine::store::SettingsStore>().set_int("COMPASS", 1 << 30);
  auto& compass = *TimerCompass::instance;
  compass.StartCompass();
  for (auto _ : state) {
    // Kept running for the whole measurement: the countdown never reaches its fade.
    compass.timerRemaining = compass.timerDuration;
    run.engine().step(frame);
  }
  state.SetLabel("city_park, " + std::to_string(run.holder().HiddenObjectList.size()) + " items, " +
                 std::to_string(run.engine().object_count()) + " objects");
}
BENCHMARK(BM_FrameOfTheLargestLevelWithTheCompassRunning)->Unit(benchmark::kMicrosecond);

void BM_FrameOfTheLargestLevelWithoutThePowerUps(benchmark::State& state) {
  LevelRun run("city_park", 4);
  for (auto _ : state) run.engine().step(frame);
}
BENCHMARK(BM_FrameOfTheLargestLevelWithoutThePowerUps)->Unit(benchmark::kMicrosecond);

// The level's list of items still to find, filled to the asked length with copies of its items.
void BM_ChooseAHintTarget(benchmark::State& state) {
  static LevelRun run("city_park", 4);
  auto& level = run.level();
  std::vector<engine::Ref<engine::GameObject>> items;
  for (const auto& ref : run.holder().HiddenObjectList)
    if (ref) items.push_back(ref);
  level.activeHiddenObjectList.clear();
  for (long i = 0; i < state.range(0); ++i)
    level.activeHiddenObjectList.push_back(items[static_cast<std::size_t>(i) % items.size()]);
  for (auto _ : state) benchmark::DoNotOptimize(level.ObjForHint());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ChooseAHintTarget)->RangeMultiplier(4)->Range(16, 16384)->Complexity();

}  // namespace

BENCHMARK_MAIN();
