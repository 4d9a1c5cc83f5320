// The desktop renderer on SDL's software renderer at the window's default size (540 × 960):
// 2,000 emoji sprites under the camera plus a full interface, one frame per iteration, still,
// zooming, pinching, panning and at rest; and the atlas build, which runs once per game start.

#include <benchmark/benchmark.h>

#include "backends/sdl/atlas.hpp"
#include "backends/sdl/desktop.hpp"
#include "backends/sdl/offscreen_canvas.hpp"
#include "backends/sdl/window.hpp"
#include "tests/backends/sdl/render_scene.hpp"

namespace {

void BM_AtlasBuild(benchmark::State& state) {
  for (auto _ : state) {
    auto pages = engine::sdl::build_atlas_pages(engine::sdl::FontPaths{});
    benchmark::DoNotOptimize(pages);
  }
}
BENCHMARK(BM_AtlasBuild)->Iterations(1)->Unit(benchmark::kMillisecond);

// The scene of the arguments below, drawn until it settles into the steady state of a still
// scene: atlas ready, text textures made, scaled pictures kept (a few a frame).
struct StillScene {
  explicit StillScene(const benchmark::State& state) {
    engine.screen().set_size(540, 960);
    scene = render_scene::build(engine, static_cast<int>(state.range(0)), state.range(1) != 0,
                                static_cast<float>(state.range(2)) / 100.f);
    engine.step(1.0 / 60);
    for (int i = 0; i < 60; ++i) canvas.draw(engine);
  }
  engine::Engine engine;
  engine::sdl::OffscreenCanvas canvas;
  render_scene::Scene scene;
};

void BM_RenderFrame(benchmark::State& state) {
  StillScene s(state);
  for (auto _ : state) s.canvas.draw(s.engine);
  state.counters["sprites"] = s.canvas.stats().sprites;
  state.counters["interface"] = s.canvas.stats().interface_items;
  state.counters["draw_calls"] = s.canvas.stats().draw_calls;
  state.counters["kept_MB"] = static_cast<double>(s.canvas.renderer().kept_looks().bytes()) / (1 << 20);
}

// The view zooming by a fraction of a per cent a frame, back and forth.
void BM_RenderZoomingFrame(benchmark::State& state) {
  StillScene s(state);
  int frame = 0;
  for (auto _ : state) {
    s.scene.camera->orthographic_size = 5.f + 0.01f * static_cast<float>(++frame % 50);
    s.canvas.draw(s.engine);
  }
}

// A pinch: the view zooms out by half and back in over two seconds at 60 frames a second, so
// the sizes it shows keep changing and are rarely shown again.
void BM_RenderPinchFrame(benchmark::State& state) {
  StillScene s(state);
  int frame = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(++frame % 120) / 60.f;
    s.scene.camera->orthographic_size = 5.f * (1.f + 0.5f * (t < 1 ? t : 2 - t));
    s.canvas.draw(s.engine);
  }
  state.counters["kept_MB"] = static_cast<double>(s.canvas.renderer().kept_looks().bytes()) / (1 << 20);
}

// A drag: the view slides by a few pixels a frame, back and forth.
void BM_RenderPanningFrame(benchmark::State& state) {
  StillScene s(state);
  int frame = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(++frame % 120) / 60.f;
    s.scene.camera->transform().set_position({0.5f * (t < 1 ? t : 2 - t), 0, -10});
    s.canvas.draw(s.engine);
  }
}

// A screen at rest: what the window pays each frame to find out that nothing changed.
void BM_RestingFrame(benchmark::State& state) {
  StillScene s(state);
  auto& renderer = s.canvas.renderer();
  for (auto _ : state) {
    s.engine.step(1.0 / 60);
    benchmark::DoNotOptimize(renderer.draw_if_changed(s.engine, 540, 960));
  }
}

// Arguments: sprite count, whether the sprites are turned, and their size in hundredths of their
// picture. At 60 the 2,000 sprites cover the window about 22 times over; at 20, about 2.5 times,
// more like a hidden-object level seen whole.
BENCHMARK(BM_RenderFrame)
    ->Args({0, 0, 60})
    ->Args({2000, 0, 60})
    ->Args({2000, 1, 60})
    ->Args({2000, 0, 20})
    ->Args({2000, 1, 20})
    ->Unit(benchmark::kMillisecond);
// The same still scene in a real window with the renderer SDL picks for it (on a desktop with a
// GPU, triangles in batches), shown with vertical sync off. Skipped without a display.
void BM_WindowFrame(benchmark::State& state) {
  if (!engine::sdl::display_available()) {
    state.SkipWithError("no display");
    return;
  }
  std::string error;
  auto window = engine::sdl::Window::open({}, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  window->set_vsync(false);
  engine::Engine engine;
  engine::sdl::Atlas atlas;
  engine::sdl::TextPainter text;
  engine::sdl::Renderer renderer(window->sdl_renderer(), atlas, text);
  int w = 0, h = 0;
  window->drawable_size(w, h);
  engine.screen().set_size(w, h);
  render_scene::build(engine, static_cast<int>(state.range(0)), state.range(1) != 0,
                      static_cast<float>(state.range(2)) / 100.f);
  engine.step(1.0 / 60);
  atlas.finish(window->sdl_renderer());
  for (int i = 0; i < 3; ++i) renderer.draw(engine, w, h);
  for (auto _ : state) {
    renderer.draw(engine, w, h);
    SDL_RenderPresent(window->sdl_renderer());
  }
  state.SetLabel(window->software() ? "software renderer" : "accelerated renderer");
  renderer.release_textures();
  text.release_textures();
  atlas.release_textures();
}
BENCHMARK(BM_WindowFrame)->Args({2000, 1, 60})->Args({2000, 1, 20})->Unit(benchmark::kMillisecond);

// The desktop front end drawing a sliding view at the window's size (0) and at the halved
// resolution the quality settings ask for on a struggling device (1), which is then scaled up
// to the window. A real window when there is a display, else SDL's windowless driver.
void BM_DesktopFrame(benchmark::State& state) {
  std::string error;
  auto desktop = engine::sdl::Desktop::open({}, error);
  if (!desktop) {
    state.SkipWithError(error.c_str());
    return;
  }
  desktop->window().set_vsync(false);
  engine::Engine engine;
  desktop->attach(engine, "/nonexistent/sounds");
  const auto scene = render_scene::build(engine, 2000, true, 0.2f);
  if (state.range(0) != 0) engine.screen().set_resolution(270, 480, true);
  desktop->atlas().finish(desktop->window().sdl_renderer());
  int frame = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(++frame % 120) / 60.f;
    scene.camera->transform().set_position({0.5f * (t < 1 ? t : 2 - t), 0, -10});
    desktop->pump_events();
    engine.step(1.0 / 60);
    desktop->present(1.0 / 60);
  }
  state.counters["pixels"] = static_cast<double>(desktop->stats().pixels);
  desktop->detach();
}
BENCHMARK(BM_DesktopFrame)->Arg(0)->Arg(1)->MinTime(2)->Unit(benchmark::kMillisecond);

// Moving views run for a few of their back-and-forth cycles, so that a frame's cost includes its
// share of making the pictures a zoom needs and not only the first frames of it.
BENCHMARK(BM_RenderZoomingFrame)
    ->Args({2000, 0, 20})
    ->Args({2000, 1, 20})
    ->MinTime(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPinchFrame)
    ->Args({2000, 0, 20})
    ->Args({2000, 1, 20})
    ->MinTime(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPanningFrame)->Args({2000, 1, 20})->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestingFrame)->Args({2000, 1, 20})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
