// Level play costs: one tap from the pick to the stored find, and a frame of a level with every
// area open and every item on show.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/level_run.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/pick.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/env_object_to_find.hpp"
#include "game/play/level_manager_trove.hpp"

namespace {

using bench_support::frame;
using bench_support::LevelRun;

void BM_TapFromPickToStoredFind(benchmark::State& state) {
  LevelRun run("city_park", 4);
  auto& level = run.level();
  auto& physics = run.engine().service<engine::physics::Physics2D>();
  auto* camera = engine::world::Camera::main();
  std::vector<engine::GameObject*> items;
  for (const auto& ref : run.holder().HiddenObjectList)
    if (ref) items.push_back(ref.get());
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (next == items.size()) {
      // Every item was found once: put them back for another round.
      for (auto* item : items) {
        item->set_active(true);
        item->set_tag("HidddenObject");
        item->get_component<Env_ObjectToFind>()->IsTaken = false;
      }
      level.totalHiddenObjectsFound = 0;
      next = 0;
    }
    level.maxHiddenObjectToFound = 1 << 30;  // no area completes: measure the find alone
    engine::GameObject* item = items[next++];
    camera->transform().set_position({item->transform().position().x, item->transform().position().y, -10});
    run.step(1);  // colliders follow their objects at the end of a frame
    const engine::Vec2 screen = camera->world_to_screen(item->transform().position());
    state.ResumeTiming();
    auto hit = engine::world::pick(*camera, physics, screen);
    if (hit) level.OnPickItemLM(*hit);
    benchmark::DoNotOptimize(hit);
  }
  state.SetLabel("city_park, " + std::to_string(items.size()) + " items");
}
BENCHMARK(BM_TapFromPickToStoredFind)->Unit(benchmark::kMicrosecond);

void BM_FrameOfALevelWithItsFullItemSet(benchmark::State& state) {
  LevelRun run("islands", 4);  // four areas and frame-animated items
  for (auto _ : state) run.step(1);
  state.SetLabel("islands, " + std::to_string(run.holder().HiddenObjectList.size()) + " items, " +
                 std::to_string(run.engine().object_count()) + " objects");
}
BENCHMARK(BM_FrameOfALevelWithItsFullItemSet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
