/*
 * Point, area and ray queries are asked of a stepped physics world and answered with the colliders
 * they meet. Tests set up objects through the fixture, change transforms or shapes, and step
 * before asking, since the step is what carries those changes into the world. The later tests use
 * the same queries to see where a collider really is: kept out for a bad shape, carried by a body,
 * or left in place once the body is disabled.
 */
#include <algorithm>
#include <cmath>

#include "physics_fixture.hpp"

namespace physics_test {
namespace {

// Sorted by name, so that a test does not depend on the order in which the world lists overlapping
// colliders.
std::vector<std::string> names(const std::vector<Collider2D*>& colliders) {
  std::vector<std::string> out;
  for (const Collider2D* c : colliders) out.push_back(c->game_object().name());
  std::sort(out.begin(), out.end());
  return out;
}

using Strings = std::vector<std::string>;

TEST_F(PhysicsTest, PointQueriesFollowTheTransformOfEachShape) {
  engine::GameObject* box = body("box", {0, 0, 0}, false);
  box->get_component<engine::physics::BoxCollider2D>()->set_size({4, 1});
  box->transform().set_rotation_z(90);  // now 1 wide, 4 tall
  engine::GameObject* ball = body<engine::physics::CircleCollider2D>("ball", {10, 0, 0}, false);
  ball->transform().local_scale = {3, 1, 1};  // a circle takes the larger scale: radius 1.5
  ball->get_component<Collider2D>()->set_offset({0, 1});
  engine::GameObject* rug = body<engine::physics::PolygonCollider2D>("rug", {-10, 0, 0}, false);
  // The corner at (2,1) cuts a notch into the top edge. With the rug at x = -10, the point (-8,3)
  // falls into the notch and misses, while (-6.2,3.5) is local (3.8,3.5), just under the notch's
  // edge at 3.7, and hits.
  rug->get_component<engine::physics::PolygonCollider2D>()->set_points(
      {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}});
  steps();

  struct Case {
    Vec2 point;
    Strings expected;
  };
  // The turned box reaches 2 up but only 0.5 sideways. The ball's centre is moved to (10,1) by its
  // offset, so with radius 1.5 it spans y from -0.5 to 2.5: 2.4 hits and -0.6 misses.
  const Case cases[] = {
      {{0, 1.9f}, {"box"}},   {{1.9f, 0}, {}},          {{10, 2.4f}, {"ball"}}, {{10, -0.6f}, {}},
      {{11.4f, 1}, {"ball"}}, {{-9.5f, 0.5f}, {"rug"}}, {{-8, 3}, {}},          {{-6.2f, 3.5f}, {"rug"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
    EXPECT_EQ(names(physics().overlap_point(c.point)), c.expected);
  }
}

TEST_F(PhysicsTest, TriggersCanBeLeftOutOfQueries) {
  body("solid", {0, 0, 0}, false);
  body("area", {0, 0, 0}, false)->get_component<Collider2D>()->set_trigger(true);
  steps();
  EXPECT_EQ(names(physics().overlap_point({0, 0})), (Strings{"area", "solid"}));
  EXPECT_EQ(names(physics().overlap_area({-1, -1}, {1, 1})), (Strings{"area", "solid"}));
  // Up to here triggers are reported like solids. The switch takes effect without another step,
  // and for rays as well.
  physics().queries_hit_triggers = false;
  EXPECT_EQ(names(physics().overlap_point({0, 0})), (Strings{"solid"}));
  EXPECT_EQ(names(physics().overlap_area({-1, -1}, {1, 1})), (Strings{"solid"}));
  EXPECT_EQ(physics().raycast_all({-5, 0}, {1, 0}).size(), 1u);
}

TEST_F(PhysicsTest, RaysReportTheNearestHitFirst) {
  // Created out of order on purpose: the order of the hits must come from their distance, not from
  // the order of creation.
  for (float x : {6.f, 2.f, 4.f}) body("at" + std::to_string(static_cast<int>(x)), {x, 0, 0}, false);
  steps();
  const auto hit = physics().raycast({0, 0}, {2, 0});  // the direction need not be a unit vector
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->game_object().name(), "at2");
  EXPECT_NEAR(hit->point.x, 1.5f, 1e-4);
  // The near face of the box at x = 2 is 1.5 away. The distance is in world units; counted in
  // lengths of the direction (2,0) it would be 0.75.
  EXPECT_NEAR(hit->distance, 1.5f, 1e-4);
  EXPECT_NEAR(hit->normal.x, -1, 1e-4);

  const auto all = physics().raycast_all({0, 0}, {1, 0});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1].collider->game_object().name(), "at4");
  EXPECT_EQ(all[2].collider->game_object().name(), "at6");
  // The near faces lie at 1.5, 3.5 and 5.5, so a reach of 4 takes in the first two.
  EXPECT_EQ(physics().raycast_all({0, 0}, {1, 0}, 4).size(), 2u);  // limited distance
  // A ray that points away from everything, one without a direction and one from a point that is
  // not a number all answer with no hit.
  EXPECT_FALSE(physics().raycast({0, 0}, {-1, 0}));
  EXPECT_FALSE(physics().raycast({0, 0}, {0, 0}));
  EXPECT_FALSE(physics().raycast({NAN, 0}, {1, 0}));
}

TEST_F(PhysicsTest, ShapesThatCannotExistStayOutOfTheWorld) {
  // An item popping in from nothing, a broken outline, a transform gone wrong: none of them may
  // upset the physics world, and each comes back once it is usable.
  engine::GameObject* popping = body("popping", {0, 0, 0}, false);
  popping->transform().local_scale = {0, 0, 1};
  engine::GameObject* broken = body<engine::physics::PolygonCollider2D>("broken", {0, 0, 0}, false);
  // In this order the first and third edges cross, so the outline cannot be split into pieces.
  broken->get_component<engine::physics::PolygonCollider2D>()->set_points({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
  engine::GameObject* lost = body("lost", {0, 0, 0}, false);
  lost->transform().set_position({NAN, 0, 0});
  steps(2);
  EXPECT_TRUE(physics().overlap_point({0, 0}).empty());
  EXPECT_FALSE(popping->get_component<Collider2D>()->in_world());
  EXPECT_TRUE(ring->contains_since(0, "PolygonCollider2D on broken has no shape"));

  popping->transform().local_scale = {1, 1, 1};
  lost->transform().set_position({0, 0, 0});
  steps();
  // The broken outline was not mended, so it is still absent while the other two are back.
  EXPECT_EQ(names(physics().overlap_point({0, 0})), (Strings{"lost", "popping"}));
}

TEST_F(PhysicsTest, ABodyCarriesItsCollidersAndWritesItsPoseBack) {
  engine::GameObject* cart = engine.create("cart");
  cart->transform().set_position({0, 5, 0});
  engine::GameObject* wheel = engine.create("wheel", cart);
  wheel->transform().local_position = {1, 0, 0};
  wheel->add_component<engine::physics::CircleCollider2D>();
  auto* rb = make_dynamic(cart);
  rb->set_velocity({0, -5});
  // 50 steps of 0.02 s at speed 5 bring the cart from y = 5 down to 0, and the wheel, one to the
  // right of it, to (1,0).
  steps(50);  // one second
  EXPECT_NEAR(cart->transform().position().y, 0, 1e-3);
  EXPECT_EQ(wheel->get_component<Collider2D>()->attached_rigidbody(), rb);
  EXPECT_EQ(names(physics().overlap_point({1, 0})), (Strings{"wheel"}));

  // Game code moving the object teleports the body.
  rb->set_velocity({0, 0});
  cart->transform().set_position({20, 0, 0});
  steps();
  EXPECT_EQ(names(physics().overlap_point({21, 0})), (Strings{"wheel"}));
  EXPECT_TRUE(physics().overlap_point({1, 0}).empty());

  // Without the body the collider stays where its object is.
  rb->set_enabled(false);
  steps();
  EXPECT_EQ(wheel->get_component<Collider2D>()->attached_rigidbody(), nullptr);
  EXPECT_EQ(names(physics().overlap_point({21, 0})), (Strings{"wheel"}));
}

}  // namespace
}  // namespace physics_test
