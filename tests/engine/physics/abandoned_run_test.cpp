// A run that dies at once (a simulated crash) tears its objects down without hiding them: the
// physics world must not reach the colliders and bodies that went before it.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace {

TEST(AbandonedPhysicsRun, TearsDownWithoutReachingItsColliders) {
  auto run = std::make_unique<engine::Engine>();
  engine::GameObject* ground = run->create("ground");
  ground->add_component<engine::physics::BoxCollider2D>();
  engine::GameObject* crate = run->create("crate");
  crate->add_component<engine::physics::BoxCollider2D>();
  crate->add_component<engine::physics::Rigidbody2D>()->set_body_type(engine::physics::BodyType::Dynamic);
  run->step(1.0 / 60);
  ASSERT_EQ(run->service<engine::physics::Physics2D>().collider_count(), 2u);
  run->abandon();
  run.reset();  // the address sanitizer reports any late touch of a freed collider

  engine::Engine next;
  EXPECT_EQ(next.service<engine::physics::Physics2D>().collider_count(), 0u);
}

}  // namespace
