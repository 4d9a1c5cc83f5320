#pragma once
// An engine with a 1000 × 2000 screen and a touch camera (camera, touch input, camera
// controller) at the origin showing 10 world units across: 100 pixels per unit, so screen point
// (500 + 100x, 1000 + 100y) shows world point (x, y). Fingers are driven through engine.input().

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/camera_controller.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "engine/world/touch_input_controller.hpp"

namespace world_test {

using engine::Vec2;
using engine::Vec3;

inline constexpr double frame = 1.0 / 60;

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() {
    engine.screen().set_size(1000, 2000);
    camera_object->transform().set_position({0, 0, -10});
    camera = camera_object->add_component<engine::world::Camera>();
    camera->orthographic_size = 10;
    input = camera_object->add_component<engine::world::TouchInputController>();
    controller = camera_object->add_component<engine::world::CameraController>();
    controller->set_zoom_limits(2, 20);
    controller->picked.add([this](const engine::world::PickHit& hit) {
      picks.push_back(hit.game_object->name());
      order.push_back("pick " + hit.game_object->name());
    });
    input->clicked.add([this](Vec2 at, bool is_double, bool is_long) {
      clicks.push_back({at, is_double, is_long});
      order.push_back("click");
    });
  }
  void SetUp() override { engine::log::add_sink(ring); }
  void TearDown() override { engine::log::remove_sink(ring); }

  // The screen point that shows a world point at the starting view.
  static Vec2 screen_of(Vec2 world) { return {500 + 100 * world.x, 1000 + 100 * world.y}; }

  void frames(int n = 1, double dt = frame) {
    for (int i = 0; i < n; ++i) engine.step(dt);
  }
  void down(Vec2 at, int id = 0) { queue(engine::PointerEvent::Type::Down, id, at); }
  void move(Vec2 at, int id = 0) { queue(engine::PointerEvent::Type::Move, id, at); }
  void up(Vec2 at, int id = 0) { queue(engine::PointerEvent::Type::Up, id, at); }
  // Down, held for some frames, up, one frame.
  void tap(Vec2 at, int held_frames = 1) {
    down(at);
    frames(held_frames);
    up(at);
    frames();
  }
  // One finger from `from` to `to` in `steps` frames.
  void drag(Vec2 from, Vec2 to, int steps = 10) {
    down(from);
    frames();
    for (int i = 1; i <= steps; ++i) {
      move(from + (to - from) * (static_cast<float>(i) / steps));
      frames();
    }
    up(to);
    frames();
  }
  // Two fingers spread about `center` from `from_gap` to `to_gap` pixels apart.
  void pinch(Vec2 center, float from_gap, float to_gap, int steps = 10) {
    down(center - Vec2{from_gap / 2, 0}, 0);
    down(center + Vec2{from_gap / 2, 0}, 1);
    frames();
    for (int i = 1; i <= steps; ++i) {
      const float gap = from_gap + (to_gap - from_gap) * (static_cast<float>(i) / steps);
      move(center - Vec2{gap / 2, 0}, 0);
      move(center + Vec2{gap / 2, 0}, 1);
      frames();
    }
    up(center - Vec2{to_gap / 2, 0}, 0);
    up(center + Vec2{to_gap / 2, 0}, 1);
    frames();
  }

  // A tappable object: a box collider of the given size with a sprite of that order.
  engine::GameObject* item(const std::string& name, Vec3 at, Vec2 size = {2, 2}, int sorting_order = 0,
                           engine::GameObject* parent = nullptr) {
    engine::GameObject* o = engine.create(name, parent);
    o->transform().set_position(at);
    o->add_component<engine::physics::BoxCollider2D>()->set_size(size);
    o->add_component<engine::world::SpriteRenderer>()->sorting_order = sorting_order;
    return o;
  }

  Vec2 camera_xy() const { return camera_object->transform().position().xy(); }

  struct Click {
    Vec2 at;
    bool is_double, is_long;
  };

  std::shared_ptr<engine::log::RingSink> ring = std::make_shared<engine::log::RingSink>();
  engine::Engine engine;
  engine::GameObject* camera_object = engine.create("Main Camera");
  engine::world::Camera* camera = nullptr;
  engine::world::TouchInputController* input = nullptr;
  engine::world::CameraController* controller = nullptr;
  std::vector<std::string> picks;
  std::vector<Click> clicks;
  std::vector<std::string> order;

 private:
  void queue(engine::PointerEvent::Type type, int id, Vec2 at) {
    engine.input().queue_pointer({type, id, at});
  }
};

}  // namespace world_test
