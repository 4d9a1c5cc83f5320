// A tap's pick among 10,000 colliders laid out like a level: small items scattered over a large
// scene, a few large area colliders under them all. And the worst case: every collider under the
// tap and tied on rank, so the hierarchy decides. Also what keeping those colliders on their
// objects costs each frame, which is what makes a tap pick what was drawn.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/pick.hpp"
#include "engine/world/sprite_renderer.hpp"

namespace {

constexpr int collider_count = 10'000;

// A fixed scatter, the same on every run.
float scatter(int i, int salt) {
  unsigned h = static_cast<unsigned>(i) * 73856093u ^ static_cast<unsigned>(salt) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h % 10'000) / 10'000.f;
}

struct Scene {
  engine::Engine engine;
  engine::world::Camera* camera = nullptr;

  Scene() {
    engine.screen().set_size(1080, 1920);
    engine::GameObject* cam = engine.create("Main Camera");
    cam->transform().set_position({30, 50, -20});
    camera = cam->add_component<engine::world::Camera>();
    camera->orthographic_size = 50;  // the whole level in view
  }
  void settle() { engine.step(1.0 / 60); }
};

void BM_PickScattered(benchmark::State& state) {
  Scene scene;
  for (int a = 0; a < 4; ++a) {
    engine::GameObject* area = scene.engine.create("Area" + std::to_string(a));
    area->transform().set_position({30, 12.5f + 25.f * static_cast<float>(a), 0});
    auto* box = area->add_component<engine::physics::BoxCollider2D>();
    box->set_size({60, 25});
    box->set_trigger(true);
    for (int i = a; i < collider_count - 4; i += 4) {
      engine::GameObject* o = scene.engine.create("item", area);
      o->transform().set_position({60 * scatter(i, 1), 100 * scatter(i, 2), 0});
      o->add_component<engine::physics::CircleCollider2D>()->set_radius(0.3f + 0.5f * scatter(i, 3));
      o->add_component<engine::world::SpriteRenderer>()->sorting_order = i % 20;
    }
  }
  scene.settle();
  auto& physics = scene.engine.service<engine::physics::Physics2D>();
  std::vector<engine::Vec2> taps;
  for (int i = 0; i < 256; ++i) taps.push_back({1080 * scatter(i, 7), 1920 * scatter(i, 8)});
  std::size_t next = 0, hits = 0;
  for (auto _ : state) {
    auto hit = engine::world::pick(*scene.camera, physics, taps[next++ % taps.size()]);
    hits += hit.has_value();
    benchmark::DoNotOptimize(hit);
  }
  state.counters["colliders"] = static_cast<double>(physics.collider_count());
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PickScattered)->Unit(benchmark::kMicrosecond);

void BM_PickAllStackedAndTied(benchmark::State& state) {
  Scene scene;
  for (int i = 0; i < collider_count; ++i) {
    engine::GameObject* o = scene.engine.create("item");
    o->transform().set_position({30, 50, 0});
    o->add_component<engine::physics::BoxCollider2D>()->set_size({2, 2});
    o->add_component<engine::world::SpriteRenderer>();
  }
  scene.settle();
  auto& physics = scene.engine.service<engine::physics::Physics2D>();
  const engine::Vec2 middle{540, 960};
  for (auto _ : state) benchmark::DoNotOptimize(engine::world::pick(*scene.camera, physics, middle));
}
BENCHMARK(BM_PickAllStackedAndTied)->Unit(benchmark::kMicrosecond);

void BM_FollowTransforms(benchmark::State& state) {
  Scene scene;
  const auto moving_every = static_cast<int>(state.range(0));  // 0: everything rests
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < collider_count; ++i) {
    engine::GameObject* o = scene.engine.create("item");
    o->transform().set_position({60 * scatter(i, 1), 100 * scatter(i, 2), 0});
    o->add_component<engine::physics::CircleCollider2D>()->set_radius(0.5f);
    objects.push_back(o);
  }
  scene.settle();
  auto& physics = scene.engine.service<engine::physics::Physics2D>();
  float wobble = 0;
  for (auto _ : state) {
    wobble = wobble > 0 ? -0.01f : 0.01f;
    if (moving_every > 0)
      for (std::size_t i = 0; i < objects.size(); i += static_cast<std::size_t>(moving_every))
        objects[i]->transform().local_position.y += wobble;
    physics.sync_transforms();
  }
  state.SetItemsProcessed(state.iterations() * collider_count);  // items/s: colliders followed
}
BENCHMARK(BM_FollowTransforms)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
