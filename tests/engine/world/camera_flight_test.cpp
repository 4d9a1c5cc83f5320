// Camera flights as the game makes them: tweens of the camera's position and orthographic size
// while the touch camera keeps its limits and boundary.

#include <cmath>

#include "engine/tween/tween.hpp"
#include "world_fixture.hpp"

namespace world_test {
namespace {

namespace tw = engine::tween;

class CameraFlightTest : public WorldTest {
 protected:
  // Runs `seconds` of frames and returns the largest step the camera took in one frame.
  float fly(double seconds) {
    float largest = 0;
    Vec2 last = camera_xy();
    for (int i = 0; i < static_cast<int>(std::lround(seconds / frame)); ++i) {
      frames();
      largest = std::max(largest, (camera_xy() - last).length());
      last = camera_xy();
    }
    return largest;
  }
};

TEST_F(CameraFlightTest, AnAreaChangeFlightFollowsItsTweenIntoTheNewBoundary) {
  controller->set_boundary(engine::Rect{-20, -50, 40, 50});  // area 0
  controller->look_at({0, -25});
  frames();
  // The area opens: its collider becomes the boundary, then the camera flies there in 2 s.
  controller->set_boundary(engine::Rect{-20, 0, 40, 60});
  bool landed = false;
  tw::move(camera_object->transform(), {4, 30, -10}, 2)->set_ease(tw::Ease::InOutQuad)->on_complete([&] {
    landed = true;
  });
  // 55 units in 2 s on an in-out curve: never more than about a unit a frame.
  EXPECT_LT(fly(2.1), 1.5f);
  EXPECT_TRUE(landed);
  EXPECT_NEAR(camera_xy().x, 4, 1e-3);
  EXPECT_NEAR(camera_xy().y, 30, 1e-3);
}

TEST_F(CameraFlightTest, AZoomAnimationWithTheTouchCameraOffRunsPastTheLimits) {
  // The zoom tutorial: touch camera off, size to 7 and then to 25, limits back, touch camera on.
  controller->set_zoom_limits(11, 22);
  controller->set_enabled(false);
  tw::value(camera->orthographic_size, 7, 1.5, [this](float s) { camera->orthographic_size = s; });
  fly(1.6);
  EXPECT_NEAR(camera->orthographic_size, 7, 1e-3);
  tw::value(camera->orthographic_size, 25, 1.5, [this](float s) { camera->orthographic_size = s; });
  fly(1.6);
  EXPECT_NEAR(camera->orthographic_size, 25, 1e-3);

  controller->set_enabled(true);
  float previous = camera->orthographic_size, largest_change = 0;
  for (int i = 0; i < 60; ++i) {
    frames();
    largest_change = std::max(largest_change, std::fabs(camera->orthographic_size - previous));
    previous = camera->orthographic_size;
  }
  EXPECT_NEAR(camera->orthographic_size, 22, 1e-3);
  EXPECT_LT(largest_change, 0.5f);
}

TEST_F(CameraFlightTest, AHintFlightWithTheTouchCameraOffEndsWhereItAimed) {
  // The magnifier: touch camera off, fly to an item near the edge, touch camera on when it lands.
  const engine::Rect area{-20, -30, 40, 60};
  controller->set_boundary(area);
  controller->set_enabled(false);
  tw::move(camera_object->transform(), {19, 29, -20}, 2)->set_ease(tw::Ease::InOutQuad)->on_complete([this] {
    controller->set_enabled(true);
  });
  fly(2.0 + frame);
  ASSERT_TRUE(controller->is_active_and_enabled());
  // It lands on the item (only now does the view start to settle)...
  EXPECT_NEAR(camera_xy().x, 19, 1);
  EXPECT_NEAR(camera_object->transform().position().z, -20, 1e-4);
  // ...and then settles inside the area without a jump.
  EXPECT_LT(fly(1.5), 1.5f);
  const engine::Rect v = camera->view_rect();
  EXPECT_LE(v.x + v.w, area.x + area.w + 1e-3f);
  EXPECT_LE(v.y + v.h, area.y + area.h + 1e-3f);
}

}  // namespace
}  // namespace world_test
