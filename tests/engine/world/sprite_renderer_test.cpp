/*
 * Checks where a sprite renderer places its picture in the world and in which order the registry
 * lists the renderers. The fixture's helper builds an object with a 2 × 1 unit picture, and the
 * tests then change the transform or the renderer's fields and read the result back. Corners, size
 * and bounds are read without stepping the engine; the draw order is first read after one frame.
 */
#include "engine/world/sprite_renderer.hpp"

#include "world_fixture.hpp"

namespace world_test {
namespace {

class SpriteRendererTest : public WorldTest {
 protected:
  engine::world::SpriteRenderer* sprite_at(const std::string& name, Vec3 at, int order = 0,
                                           engine::GameObject* parent = nullptr) {
    engine::GameObject* o = engine.create(name, parent);
    o->transform().set_position(at);
    auto* r = o->add_component<engine::world::SpriteRenderer>();
    r->sprite = picture;
    r->sorting_order = order;
    return r;
  }
  std::vector<std::string> draw_order() const {
    std::vector<std::string> out;
    for (auto* r : engine.find_service<engine::world::SpriteRendererRegistry>()->in_draw_order())
      out.push_back(r->game_object().name());
    return out;
  }

  // 200 × 100 pixels at 100 pixels per unit: 2 × 1 units, pivot in the middle.
  engine::SpritePtr picture = std::make_shared<engine::Sprite>(engine::Sprite{"emoji_teddy", {200, 100}});
};

void expect_corners(const std::array<Vec2, 4>& got, const std::array<Vec2, 4>& want) {
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(got[i].x, want[i].x, 1e-4);
    EXPECT_NEAR(got[i].y, want[i].y, 1e-4);
  }
}

TEST_F(SpriteRendererTest, CornersCarryPlaceTurnScaleAndFlip) {
  auto* r = sprite_at("teddy", {10, 20, 0});
  // Bottom-left, bottom-right, top-right, top-left of the picture.
  expect_corners(r->world_corners(), {Vec2{9, 19.5f}, {11, 19.5f}, {11, 20.5f}, {9, 20.5f}});
  EXPECT_EQ(r->world_size(), Vec2(2, 1));

  r->flip_x = true;  // the picture's left edge is now on the right
  expect_corners(r->world_corners(), {Vec2{11, 19.5f}, {9, 19.5f}, {9, 20.5f}, {11, 20.5f}});
  r->flip_x = false;

  // Size takes the magnitude of the scale, 2 × 2 by 1 × 3, while the corners keep its sign: the
  // bottom edge lands at 20 + 1.5 = 21.5, above the top one.
  r->transform().local_scale = {2, -3, 1};
  EXPECT_EQ(r->world_size(), Vec2(4, 3));
  expect_corners(r->world_corners(), {Vec2{8, 21.5f}, {12, 21.5f}, {12, 18.5f}, {8, 18.5f}});
  r->transform().local_scale = {1, 1, 1};

  r->transform().set_rotation_z(90);  // a quarter turn anticlockwise
  // The bottom-left offset (-1, -0.5) turns into (0.5, -1), hence (10.5, 19), and the bounds swap
  // to 1 × 2.
  expect_corners(r->world_corners(), {Vec2{10.5f, 19}, {10.5f, 21}, {9.5f, 21}, {9.5f, 19}});
  const engine::Rect bounds = r->world_bounds();
  EXPECT_NEAR(bounds.w, 1, 1e-4);
  EXPECT_NEAR(bounds.h, 2, 1e-4);
}

TEST_F(SpriteRendererTest, WithoutAPictureItCoversNothing) {
  auto* r = sprite_at("empty", {3, 4, 0});
  r->sprite = nullptr;
  EXPECT_EQ(r->world_size(), Vec2(0, 0));
  EXPECT_EQ(r->world_bounds(), (engine::Rect{3, 4, 0, 0}));
}

TEST_F(SpriteRendererTest, DrawOrderIsSortingOrderThenDepthThenHierarchy) {
  engine::GameObject* group = engine.create("group");
  sprite_at("front_child", {0, 0, 0}, 5, group);
  sprite_at("far", {0, 0, 5}, 5);
  sprite_at("backdrop", {0, 0, -3}, -10);
  sprite_at("near", {0, 0, -1}, 5);
  sprite_at("later_root", {0, 0, 0}, 5);
  frames();
  // The lowest sorting order comes first, whatever its depth. Among the fives a larger z is drawn
  // earlier, and the two at z 0 follow the hierarchy, where group was created before later_root.
  EXPECT_EQ(draw_order(), (std::vector<std::string>{"backdrop", "far", "front_child", "later_root", "near"}));

  // No frame runs from here on, so the list must follow sibling order and a parent's active state
  // at the moment it is asked for.
  group->set_as_last_sibling();
  EXPECT_EQ(draw_order(), (std::vector<std::string>{"backdrop", "far", "later_root", "front_child", "near"}));
  group->set_active(false);
  EXPECT_EQ(draw_order(), (std::vector<std::string>{"backdrop", "far", "later_root", "near"}));
}

}  // namespace
}  // namespace world_test
