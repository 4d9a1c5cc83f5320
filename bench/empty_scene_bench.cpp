// Headless frames of an empty scene: the fixed cost of the frame loop itself.

#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"

namespace {

void BM_EmptySceneFrame(benchmark::State& state) {
  engine::Engine engine;
  engine.step(1.0 / 60);
  for (auto _ : state) engine.step(1.0 / 60);
  state.SetItemsProcessed(state.iterations());  // items/s: frames per second
}
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
