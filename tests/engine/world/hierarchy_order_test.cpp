/*
 * Checks the order of objects in the hierarchy through two routes that must agree: comparing a
 * pair directly, and looking up positions gathered for the whole engine at once. A scene is loaded
 * first, so that ordinary objects live in an active scene apart from the kept one.
 */
#include "engine/world/hierarchy_order.hpp"

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"

namespace {

using engine::world::comes_before_in_hierarchy;
using engine::world::hierarchy_positions;

TEST(HierarchyOrderTest, ParentsFirstThenSiblingsInOrderWithTheKeptSceneLast) {
  engine::Engine e;
  e.scenes().register_builder("Game", [](engine::Scene&) {});
  e.scenes().load("Game");
  e.step(1.0 / 60);
  ASSERT_NE(e.scenes().active(), nullptr);
  engine::GameObject* level = e.create("level");
  engine::GameObject* area0 = e.create("area0", level);
  engine::GameObject* item = e.create("item", area0);
  engine::GameObject* area1 = e.create("area1", level);
  engine::GameObject* hud = e.create("hud");
  // The hud was created before later_root, so creation order alone would put it first; moving it
  // to the kept scene is what makes it last.
  e.keep_across_loads(hud);
  engine::GameObject* later_root = e.create("later_root");

  struct Case {
    engine::GameObject *a, *b;
    bool a_first;
  };
  const Case cases[] = {
      {level, area0, true},        // a parent before its child
      {item, level, false},        // and its grandchild
      {area0, area1, true},        // siblings in order
      {item, area1, true},         // a child before its parent's later sibling
      {later_root, level, false},  // roots in order
      {later_root, hud, true},     // the kept scene comes last
      {item, item, false},
  };
  const auto positions = hierarchy_positions(e);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a->name() + " / " + c.b->name());
    EXPECT_EQ(comes_before_in_hierarchy(*c.a, *c.b), c.a_first);
    if (c.a != c.b) {
      EXPECT_EQ(positions.at(c.a) < positions.at(c.b), c.a_first);  // one walk agrees
    }
  }

  // Moving area1 ahead of area0 also puts it ahead of item, area0's child, reversing the earlier
  // case.
  area1->set_as_first_sibling();
  EXPECT_TRUE(comes_before_in_hierarchy(*area1, *item));
}

}  // namespace
