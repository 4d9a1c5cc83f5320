#include "engine/world/pick.hpp"

#include "engine/physics/physics2d.hpp"
#include "world_fixture.hpp"

namespace world_test {
namespace {

using engine::world::pick;

class PickTest : public WorldTest {
 protected:
  // What a tap at the world point picks once the colliders have followed their objects.
  std::string picked_at(Vec2 world) {
    frames();
    auto hit = pick(*camera, engine.service<engine::physics::Physics2D>(), screen_of(world));
    return hit ? hit->game_object->name() : "nothing";
  }
};

TEST_F(PickTest, TheObjectDrawnOnTopWins) {
  struct Object {
    const char* name;
    float z;
    int sorting_order;
    bool has_sprite;
  };
  struct Case {
    const char* why;
    std::vector<Object> objects;  // created in this order, so later ones come later in the hierarchy
    const char* expected;
  };
  const Case cases[] = {
      {"higher sorting order", {{"high", 0, 5, true}, {"low", 0, 1, true}}, "high"},
      {"sorting order beats depth", {{"near_low", -5, 1, true}, {"far_high", 5, 2, true}}, "far_high"},
      {"nearer on equal order", {{"near", -1, 3, true}, {"far", 1, 3, true}}, "near"},
      {"later in hierarchy on a full tie", {{"first", 0, 3, true}, {"second", 0, 3, true}}, "second"},
      {"any sprite beats a bare collider", {{"sprite", 0, -100, true}, {"area", -5, 0, false}}, "sprite"},
      {"bare colliders by depth", {{"far_area", 2, 0, false}, {"near_area", 1, 0, false}}, "near_area"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<engine::GameObject*> made;
    for (const Object& o : c.objects) {
      engine::GameObject* g = item(o.name, {1, 1, o.z}, {3, 3}, o.sorting_order);
      if (!o.has_sprite) engine.destroy(g->get_component<engine::world::SpriteRenderer>());
      made.push_back(g);
    }
    EXPECT_EQ(picked_at({1.2f, 0.8f}), c.expected);
    for (engine::GameObject* g : made) engine.destroy_immediate(g);
  }
}

TEST_F(PickTest, AmongEqualRanksTheLastInHierarchyWins) {
  // Few ties are compared in pairs, many in one walk of the hierarchy: both must agree.
  for (int count : {3, 12}) {
    SCOPED_TRACE(count);
    engine::GameObject* left = engine.create("left");
    engine::GameObject* right = engine.create("right");
    std::vector<engine::GameObject*> stack;
    for (int i = 0; i < count; ++i)
      stack.push_back(item("item" + std::to_string(i), {0, 0, 0}, {2, 2}, 4, i % 2 ? right : left));
    // The last of the right-hand children, since "right" comes after "left" at the root.
    const std::string last_right = "item" + std::to_string(count % 2 ? count - 2 : count - 1);
    EXPECT_EQ(picked_at({0, 0}), last_right);
    right->set_as_first_sibling();
    const std::string last_left = "item" + std::to_string(count % 2 ? count - 1 : count - 2);
    EXPECT_EQ(picked_at({0, 0}), last_left);
    stack[0]->set_as_last_sibling();  // item0 was the first of the left ones
    EXPECT_EQ(picked_at({0, 0}), "item0");
    engine.destroy_immediate(left);
    engine.destroy_immediate(right);
  }
}

TEST_F(PickTest, HiddenAndInactiveThingsAreNotPicked) {
  engine::GameObject* back = item("back", {0, 0, 0}, {4, 4}, 1);
  engine::GameObject* front = item("front", {0, 0, 0}, {4, 4}, 2);
  ASSERT_EQ(picked_at({0, 0}), "front");

  front->set_active(false);
  EXPECT_EQ(picked_at({0, 0}), "back");
  front->set_active(true);
  front->get_component<engine::physics::BoxCollider2D>()->set_enabled(false);
  EXPECT_EQ(picked_at({0, 0}), "back");
  front->get_component<engine::physics::BoxCollider2D>()->set_enabled(true);
  ASSERT_EQ(picked_at({0, 0}), "front");

  // A parent switched off takes its children out.
  engine::GameObject* holder = engine.create("holder");
  item("child", {0, 0, 0}, {4, 4}, 9, holder);
  ASSERT_EQ(picked_at({0, 0}), "child");
  holder->set_active(false);
  EXPECT_EQ(picked_at({0, 0}), "front");

  // A hidden sprite no longer lifts its object above the others.
  front->get_component<engine::world::SpriteRenderer>()->set_enabled(false);
  EXPECT_EQ(picked_at({0, 0}), "back");
  (void)back;
}

TEST_F(PickTest, MissesAndThingsBehindTheCamera) {
  item("beside", {3, 0, 0}, {1, 1});
  item("behind", {0, 0, -20}, {4, 4});
  EXPECT_EQ(picked_at({0, 0}), "nothing");
  EXPECT_EQ(picked_at({3, 0}), "beside");
  EXPECT_EQ(picked_at({3.6f, 0}), "nothing");
}

TEST_F(PickTest, TheHitTellsWhereAndHowFar) {
  item("thing", {2, 3, 4}, {2, 2});
  frames();
  auto hit = pick(*camera, engine.service<engine::physics::Physics2D>(), screen_of({2.5f, 3.5f}));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, 2.5f, 1e-4);
  EXPECT_NEAR(hit->point.y, 3.5f, 1e-4);
  EXPECT_FLOAT_EQ(hit->point.z, 4);
  EXPECT_FLOAT_EQ(hit->distance, 14);  // the camera stands at z = -10
  EXPECT_EQ(hit->collider, hit->game_object->get_component<engine::physics::BoxCollider2D>());
}

TEST_F(PickTest, PicksFollowTheCameraAndMovedObjects) {
  engine::GameObject* o = item("mover", {0, 0, 0}, {1, 1});
  EXPECT_EQ(picked_at({0, 0}), "mover");
  o->transform().set_position({30, 40, 0});
  EXPECT_EQ(picked_at({0, 0}), "nothing");
  camera_object->transform().set_position({30, 40, -10});
  EXPECT_EQ(picked_at({0, 0}), "mover");  // the same screen point now shows (30, 40)
}

}  // namespace
}  // namespace world_test
