// One frame of engine work for a crowded scene: every object has a small every-frame component.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.hpp"

namespace {

// About as much as a bobbing item does each frame: read the clock, move a little.
class Bob : public engine::Component {
 protected:
  void on_frame() override {
    phase_ += static_cast<float>(engine().time().delta_time());
    transform().local_position.y = phase_ * 0.01f;
  }

 private:
  float phase_ = 0;
};

void BM_FrameWithActiveObjects(benchmark::State& state) {
  engine::Engine engine;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine.create("item " + std::to_string(i))->add_component<Bob>();
  engine.step(1.0 / 60);  // first-frame calls are behind us: measure steady frames
  for (auto _ : state) engine.step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * count);  // items/s: objects updated per second
}
BENCHMARK(BM_FrameWithActiveObjects)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
