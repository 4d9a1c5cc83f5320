// The desktop renderer on SDL's software renderer at the window's default size (540 × 960):
// 2,000 emoji sprites under the camera plus a full interface, one frame per iteration; and the
// atlas build, which runs once per game start.

#include <benchmark/benchmark.h>

#include "backends/sdl/atlas.hpp"
#include "backends/sdl/offscreen_canvas.hpp"
#include "tests/backends/sdl/render_scene.hpp"

namespace {

void BM_AtlasBuild(benchmark::State& state) {
  for (auto _ : state) {
    auto pages = engine::sdl::build_atlas_pages(engine::sdl::FontPaths{});
    benchmark::DoNotOptimize(pages);
  }
}
BENCHMARK(BM_AtlasBuild)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RenderFrame(benchmark::State& state) {
  engine::Engine engine;
  engine.screen().set_size(540, 960);
  engine::sdl::OffscreenCanvas canvas;
  render_scene::build(engine, static_cast<int>(state.range(0)), state.range(1) != 0);
  engine.step(1.0 / 60);
  canvas.draw(engine);  // waits for the atlas, warms the text textures
  for (auto _ : state) canvas.draw(engine);
  state.counters["sprites"] = canvas.stats().sprites;
  state.counters["interface"] = canvas.stats().interface_items;
  state.counters["draw_calls"] = canvas.stats().draw_calls;
}
// Arguments: sprite count, and whether the sprites are turned.
BENCHMARK(BM_RenderFrame)->Args({0, 0})->Args({2000, 0})->Args({2000, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
