/*
 * Builds game objects from JSON text and checks what the sprite and collider readers make of it:
 * values carried over, defaults for absent fields, and problems reported for shapes that cannot be
 * used. The fixture registers the readers once, and each build runs a new builder over them. A
 * result holds both the root object and the list of problems, so a test can check that a bad
 * component is reported while its object still comes out.
 */
#include "engine/world/component_readers.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/world/sprite_renderer.hpp"

using namespace engine;

namespace {

class ComponentReadersTest : public ::testing::Test {
 protected:
  ComponentReadersTest() { world::add_world_component_readers(readers); }

  // Malformed JSON throws from the parser and never shows up among the result's problems, so the
  // text must be valid JSON even when the data in it is bad.
  data::BuildResult build(const char* text) {
    data::ObjectBuilder builder(readers);
    return builder.build(nlohmann::json::parse(text));
  }

  // Matches part of a message, so a case can name just the component and object without fixing the
  // full wording.
  bool reported(const data::BuildResult& r, const std::string& text) const {
    for (const auto& p : r.problems)
      if (p.find(text) != std::string::npos) return true;
    return false;
  }

  Engine engine;
  data::ComponentReaders readers;
};

TEST_F(ComponentReadersTest, ReadsAnItemAsTheLevelFilesDescribeIt) {
  // The sprite has to be in the library before the build for its 200 × 100 picture to be found;
  // that size gives the 2 × 1 world units expected below.
  engine.service<SpriteLibrary>().add({"emoji_teddy", {200, 100}});
  const auto r = build(R"({"name": "teddy", "position": [3, 4, 0], "components": [
      {"type": "SpriteRenderer", "sprite": "emoji_teddy", "order": 7, "color": [1, 0.5, 0.25, 0.5],
       "flipX": true},
      {"type": "CircleCollider2D", "radius": 0.75, "offset": [0.5, 0]}]})");
  ASSERT_NE(r.root, nullptr);
  EXPECT_TRUE(r.problems.empty());

  const auto* sprite = r.root->get_component<world::SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(sprite->sprite, nullptr);
  EXPECT_EQ(sprite->sprite->name, "emoji_teddy");
  EXPECT_EQ(sprite->world_size(), Vec2(2, 1));  // the registered picture, not a default one
  EXPECT_EQ(sprite->sorting_order, 7);
  EXPECT_EQ(sprite->color, (Color{1, 0.5f, 0.25f, 0.5f}));
  EXPECT_TRUE(sprite->flip_x);
  EXPECT_FALSE(sprite->flip_y);

  const auto* circle = r.root->get_component<physics::CircleCollider2D>();
  ASSERT_NE(circle, nullptr);
  EXPECT_FLOAT_EQ(circle->radius(), 0.75f);
  EXPECT_FALSE(circle->is_trigger());
  // In the world where the data put it: offset from the object's position.
  EXPECT_TRUE(circle->overlap_point({4.2f, 4}));
  // The centre is 3 + 0.5 = 3.5, so at y = 4 the circle spans 2.75 to 4.25. Were the offset
  // dropped it would span 2.25 to 3.75, and both answers would flip.
  EXPECT_FALSE(circle->overlap_point({2.6f, 4}));
}

TEST_F(ComponentReadersTest, ReadsAreaBoxesAndPolygonOutlines) {
  const auto r = build(R"({"name": "Level", "children": [
      {"name": "Area0", "components": [
        {"type": "BoxCollider2D", "size": [60, 40], "offset": [0, 10], "isTrigger": true}]},
      {"name": "Rug", "components": [
        {"type": "PolygonCollider2D", "points": [[0, 0], [4, 0], [4, 4], [2, 1], [0, 4]]}]}]})");
  ASSERT_NE(r.root, nullptr);
  EXPECT_TRUE(r.problems.empty());

  const auto* box = r.root->find("Area0")->get_component<physics::BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size(), Vec2(60, 40));
  EXPECT_EQ(box->offset(), Vec2(0, 10));
  EXPECT_TRUE(box->is_trigger());
  // Half the size either side of the offset: x from 0 - 30, y from 10 - 20.
  EXPECT_EQ(box->bounds(), (Rect{-30, -10, 60, 40}));

  const auto* rug = r.root->find("Rug")->get_component<physics::PolygonCollider2D>();
  ASSERT_NE(rug, nullptr);
  EXPECT_EQ(rug->points().size(), 5u);
  EXPECT_TRUE(rug->overlap_point({1, 0.5f}));
  // At x = 2 the outline is filled only from y = 0 up to the vertex at (2, 1). A convex hull of
  // the same points would wrongly contain (2, 3).
  EXPECT_FALSE(rug->overlap_point({2, 3}));  // inside the notch of the concave outline
}

TEST_F(ComponentReadersTest, MissingFieldsKeepDefaults) {
  const auto r = build(R"({"name": "Plain", "components": [
      {"type": "SpriteRenderer"}, {"type": "BoxCollider2D"}, {"type": "CircleCollider2D"}]})");
  ASSERT_NE(r.root, nullptr);
  EXPECT_TRUE(r.problems.empty());
  const auto* sprite = r.root->get_component<world::SpriteRenderer>();
  EXPECT_EQ(sprite->sprite, nullptr);
  EXPECT_EQ(sprite->sorting_order, 0);
  EXPECT_EQ(sprite->color, Color::white());
  EXPECT_EQ(r.root->get_component<physics::BoxCollider2D>()->size(), Vec2(1, 1));
  EXPECT_FLOAT_EQ(r.root->get_component<physics::CircleCollider2D>()->radius(), 0.5f);
}

TEST_F(ComponentReadersTest, UnknownSpriteNamesStillCarryTheirName) {
  const auto r = build(R"({"name": "x", "components": [{"type": "SpriteRenderer", "sprite": "emoji_new"}]})");
  const auto* sprite = r.root->get_component<world::SpriteRenderer>();
  ASSERT_NE(sprite->sprite, nullptr);
  EXPECT_EQ(sprite->sprite->name, "emoji_new");
  // The same pointer, not just an equal name: an object and a later lookup share one sprite even
  // for a name nobody added.
  EXPECT_EQ(engine.service<SpriteLibrary>().get("emoji_new"), sprite->sprite);
}

TEST_F(ComponentReadersTest, UnusableShapesAreReportedAndKeepTheComponent) {
  struct Case {
    const char* component;
    const char* problem;
  };
  // One bad side is enough to refuse a box. The polygons fail in different ways: too few points,
  // edges that cross at (1, 1), an entry that is not a point, and no points at all.
  const Case cases[] = {
      {R"({"type": "BoxCollider2D", "size": [-1, 2]})", "BoxCollider2D on Bad has an unusable size"},
      {R"({"type": "BoxCollider2D", "size": [0, 0]})", "BoxCollider2D on Bad has an unusable size"},
      {R"({"type": "CircleCollider2D", "radius": -3})", "CircleCollider2D on Bad has an unusable radius"},
      {R"({"type": "PolygonCollider2D", "points": [[0, 0], [1, 1]]})", "PolygonCollider2D on Bad"},
      {R"({"type": "PolygonCollider2D", "points": [[0, 0], [2, 2], [2, 0], [0, 2]]})",
       "PolygonCollider2D on Bad"},
      {R"({"type": "PolygonCollider2D", "points": [[0, 0], "x", [0, 2]]})", "PolygonCollider2D on Bad"},
      {R"({"type": "PolygonCollider2D"})", "PolygonCollider2D on Bad"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    const std::string doc = std::string(R"({"name": "Bad", "components": [)") + c.component + "]}";
    const auto r = build(doc.c_str());
    ASSERT_NE(r.root, nullptr);
    EXPECT_TRUE(reported(r, c.problem));
    // Asking for the base type lets one check cover the box, circle and polygon cases.
    EXPECT_NE(r.root->get_component<physics::Collider2D>(), nullptr);
  }
  // Nothing of them reached the physics world in a state that a query trips over.
  EXPECT_NO_FATAL_FAILURE(engine.service<physics::Physics2D>().overlap_point({0.2f, 0.2f}));
}

}  // namespace
