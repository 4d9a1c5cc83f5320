/*
 * Checks how the camera maps between screen pixels and world units, how its view follows the
 * screen's shape, and which camera counts as the main one. The shared fixture supplies a 1000 ×
 * 2000 screen and a camera at the origin with size 10, so the expected numbers below rest on that
 * setup.
 */
#include "engine/world/camera.hpp"

#include "world_fixture.hpp"

namespace world_test {
namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, ProjectsBetweenScreenPixelsAndTheWorld) {
  struct Case {
    Vec3 camera_at;
    float size;
    Vec3 world;
    Vec2 screen;
  };
  // The size is half the view's height: 2000 pixels over 2 × 10 units gives 100 pixels per unit.
  // In the moved case the point is (1, 1) from the camera, so it lands at (500 + 100, 1000 + 100).
  const Case cases[] = {
      {{0, 0, -10}, 10, {0, 0, 0}, {500, 1000}},      // the middle of the screen
      {{0, 0, -10}, 10, {-5, -10, 0}, {0, 0}},        // bottom-left corner
      {{0, 0, -10}, 10, {5, 10, 3}, {1000, 2000}},    // top-right; depth does not matter
      {{20, -4, -10}, 10, {21, -3, 0}, {600, 1100}},  // a moved camera
      {{0, 0, -10}, 5, {1, 1, 0}, {700, 1200}},       // zoomed in: 200 pixels per unit
      {{0, 0, -10}, 20, {-10, 20, 0}, {0, 2000}},     // zoomed out: 50 pixels per unit
  };
  for (const Case& c : cases) {
    camera_object->transform().set_position(c.camera_at);
    camera->orthographic_size = c.size;
    const Vec2 screen = camera->world_to_screen(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3);
    const Vec2 back = camera->screen_to_world(c.screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
  }
}

TEST_F(CameraTest, TheViewFollowsTheScreenShape) {
  EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
  EXPECT_EQ(camera->view_size(), Vec2(10, 20));
  EXPECT_EQ(camera->view_rect(), (engine::Rect{-5, -10, 10, 20}));
  // The height stays 20 units and only the width follows the aspect: 20 × 2 = 40, at 1000 / 20 =
  // 50 pixels per unit.
  engine.screen().set_size(2000, 1000);  // turned to landscape
  EXPECT_EQ(camera->view_size(), Vec2(40, 20));
  EXPECT_FLOAT_EQ(camera->pixels_per_unit(), 50);
}

TEST_F(CameraTest, AZeroSizeKeepsTheProjectionFinite) {
  camera->orthographic_size = 0;
  const Vec2 p = camera->screen_to_world({0, 0});
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(CameraTest, TheMainCameraIsTheChosenOrTaggedOne) {
  EXPECT_EQ(engine::world::Camera::main(), camera);
  engine::GameObject* other = engine.create("Other");
  auto* second = other->add_component<engine::world::Camera>();
  frames();
  EXPECT_EQ(engine::world::Camera::main(), camera);  // the first shown
  other->set_tag("MainCamera");
  EXPECT_EQ(engine::world::Camera::main(), second);
  // An explicit choice outranks the tag, which in turn outranks being shown first.
  engine.service<engine::world::CameraRegistry>().set_main(camera);
  EXPECT_EQ(engine::world::Camera::main(), camera);
  camera_object->set_active(false);
  EXPECT_EQ(engine::world::Camera::main(), second);  // a hidden choice does not count
}

}  // namespace
}  // namespace world_test
