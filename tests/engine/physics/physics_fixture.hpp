#pragma once
// An engine with its 2D physics world (no gravity unless a test asks) and a contact recorder.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/contact_handler2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace physics_test {

using engine::Vec2;
using engine::Vec3;
using engine::physics::Collider2D;

// Writes "<own object> enter|exit|hit|part <other object>" for every contact call it gets.
class ContactLog : public engine::Component, public engine::physics::ContactHandler2D {
 public:
  std::vector<std::string>* lines = nullptr;

  void on_trigger_enter_2d(Collider2D& other) override { write("enter", other); }
  void on_trigger_exit_2d(Collider2D& other) override { write("exit", other); }
  void on_collision_enter_2d(Collider2D& other) override { write("hit", other); }
  void on_collision_exit_2d(Collider2D& other) override { write("part", other); }

 private:
  void write(const char* what, Collider2D& other) {
    if (lines) lines->push_back(game_object().name() + " " + what + " " + other.game_object().name());
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { physics().set_gravity({0, 0}); }
  void SetUp() override { engine::log::add_sink(ring); }
  void TearDown() override { engine::log::remove_sink(ring); }

  engine::physics::Physics2D& physics() { return engine.service<engine::physics::Physics2D>(); }
  // Physics steps are 0.02 s: one frame of that length is one step.
  void steps(int n = 1) {
    for (int i = 0; i < n; ++i) engine.step(engine::Time::fixed_delta_time);
  }

  template <class C = engine::physics::BoxCollider2D>
  engine::GameObject* body(const std::string& name, Vec3 at, bool logs = true) {
    engine::GameObject* o = engine.create(name);
    o->transform().set_position(at);
    o->add_component<C>();
    if (logs) o->add_component<ContactLog>()->lines = &contacts;
    return o;
  }
  // A body that moves by itself: dynamic, without gravity.
  engine::physics::Rigidbody2D* make_dynamic(engine::GameObject* o) {
    auto* rb = o->add_component<engine::physics::Rigidbody2D>();
    rb->set_gravity_scale(0);
    return rb;
  }

  std::shared_ptr<engine::log::RingSink> ring = std::make_shared<engine::log::RingSink>();
  std::vector<std::string> contacts;  // outlives the engine, whose teardown ends contacts too
  engine::Engine engine;
};

}  // namespace physics_test
