// The tween step with many tweens running, so that the cost of each one shows.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/tween/tween.hpp"

namespace {

namespace tw = engine::tween;

void BM_TweenStep(benchmark::State& state) {
  engine::Engine engine;
  auto& manager = engine.service<tw::TweenManager>();
  const auto count = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    float* v = &values[static_cast<std::size_t>(i)];
    // Endless yoyos of staggered lengths: every step eases and writes a value, none ever ends.
    tw::value(0, 1, 0.5 + i % 7 * 0.25, [v](float x) { *v = x; })
        ->set_ease(tw::Ease::InOutSine)
        ->set_loops(-1, tw::LoopType::Yoyo);
  }
  engine.step(1.0 / 60);  // every tween has started
  for (auto _ : state) manager.step(1.0 / 60, 1.0 / 60);
  benchmark::DoNotOptimize(values.data());
  state.SetItemsProcessed(state.iterations() * count);  // items/s: tween updates per second
}
BENCHMARK(BM_TweenStep)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
