#include "engine/world/camera_controller.hpp"

#include <cmath>

#include "world_fixture.hpp"

namespace world_test {
namespace {

using engine::Rect;

class CameraControllerTest : public WorldTest {
 protected:
  // Whether the whole view is inside the rectangle, or centred on it where it cannot fit.
  void expect_view_inside(const Rect& b) const {
    const Rect v = camera->view_rect();
    constexpr float slack = 1e-3f;
    if (v.w <= b.w) {
      EXPECT_GE(v.x, b.x - slack);
      EXPECT_LE(v.x + v.w, b.x + b.w + slack);
    } else {
      EXPECT_NEAR(v.center().x, b.center().x, slack);
    }
    if (v.h <= b.h) {
      EXPECT_GE(v.y, b.y - slack);
      EXPECT_LE(v.y + v.h, b.y + b.h + slack);
    } else {
      EXPECT_NEAR(v.center().y, b.center().y, slack);
    }
  }
};

// Moves the camera a step towards a target each frame, before the controller's late frame, as a
// tween of the camera's position does.
class Flight : public engine::Component {
 public:
  Vec2 target;
  float step = 0;

 protected:
  void on_frame() override {
    const Vec3 p = transform().position();
    const Vec2 to_go = target - p.xy();
    const float left = to_go.length();
    const Vec2 next = left <= step ? target : p.xy() + to_go * (step / left);
    transform().set_position({next.x, next.y, p.z});
  }
};

TEST_F(CameraControllerTest, PinchZoomsAboutThePinchCentre) {
  const Vec2 centre{700, 1300};
  const Vec2 under = camera->screen_to_world(centre);
  pinch(centre, 200, 400);  // fingers twice as far apart: twice as close
  EXPECT_NEAR(camera->orthographic_size, 5, 1e-3);
  const Vec2 still = camera->screen_to_world(centre);
  EXPECT_NEAR(still.x, under.x, 1e-3);
  EXPECT_NEAR(still.y, under.y, 1e-3);

  pinch(centre, 400, 200);
  EXPECT_NEAR(camera->orthographic_size, 10, 1e-3);
}

TEST_F(CameraControllerTest, ZoomStaysBetweenItsLimits) {
  controller->set_zoom_limits(4, 12);
  pinch({500, 1000}, 100, 900);  // asks for a size of 10 / 9
  EXPECT_FLOAT_EQ(camera->orthographic_size, 4);
  pinch({500, 1000}, 900, 50);
  EXPECT_FLOAT_EQ(camera->orthographic_size, 12);
  for (int i = 0; i < 5; ++i) {
    engine.input().queue_wheel(-3);
    frames();
  }
  EXPECT_FLOAT_EQ(camera->orthographic_size, 12);
}

TEST_F(CameraControllerTest, ZoomLimitsAreOrthographicSizesInEitherOrder) {
  controller->set_zoom_limits(22, 11);
  EXPECT_FLOAT_EQ(controller->cam_zoom_min(), 11);
  EXPECT_FLOAT_EQ(controller->cam_zoom_max(), 22);
  for (auto [lo, hi] : {std::pair{0.f, 5.f}, {-1.f, 5.f}, {3.f, NAN}, {3.f, INFINITY}}) {
    controller->set_zoom_limits(lo, hi);
    EXPECT_FLOAT_EQ(controller->cam_zoom_min(), 11);
    EXPECT_FLOAT_EQ(controller->cam_zoom_max(), 22);
  }
  EXPECT_TRUE(ring->contains_since(0, "Camera zoom limits ignored"));
}

TEST_F(CameraControllerTest, TheWheelZoomsAboutThePointerInStepsOfTheRange) {
  controller->set_zoom_limits(2, 12);  // auto wheel zoom: a tenth of the range per step
  ASSERT_FLOAT_EQ(controller->wheel_zoom_per_step(), 1);
  const Vec2 pointer{800, 1500};
  move(pointer);  // the pointer rests there
  frames();
  const Vec2 under = camera->screen_to_world(pointer);
  engine.input().queue_wheel(2);
  frames();
  EXPECT_NEAR(camera->orthographic_size, 8, 1e-4);
  EXPECT_NEAR(camera->screen_to_world(pointer).x, under.x, 1e-3);
  EXPECT_NEAR(camera->screen_to_world(pointer).y, under.y, 1e-3);

  controller->auto_wheel_zoom = false;
  controller->wheel_zoom_speed = 0.5f;
  engine.input().queue_wheel(-1);
  frames();
  EXPECT_NEAR(camera->orthographic_size, 8.5f, 1e-4);

  controller->disable_wheel_zoom = true;
  engine.input().queue_wheel(3);
  frames();
  EXPECT_NEAR(camera->orthographic_size, 8.5f, 1e-4);
}

TEST_F(CameraControllerTest, AutomaticWheelZoomActsOnlyWithAMouse) {
  controller->set_zoom_limits(2, 12);
  controller->start_auto_wheel_zoom(5, true);
  EXPECT_FLOAT_EQ(camera->orthographic_size, 10);  // a touch device: nothing moves
  EXPECT_TRUE(controller->disable_wheel_zoom);
  controller->mouse_input = true;
  controller->start_auto_wheel_zoom(5, true);
  EXPECT_NEAR(camera->orthographic_size, 5, 1e-4);
  EXPECT_NEAR(camera_xy().x, 0, 1e-4);  // about the view centre
  engine.input().queue_wheel(1);        // the player's wheel is off now
  frames();
  EXPECT_NEAR(camera->orthographic_size, 5, 1e-4);

  // A controller made where the device has a mouse takes it as its input from the start.
  engine.input().has_mouse = true;
  auto* desktop_controller = engine.create("DesktopCamera")->add_component<engine::world::CameraController>();
  EXPECT_TRUE(desktop_controller->mouse_input);
}

TEST_F(CameraControllerTest, TheViewStaysInsideTheBoundaryAtEveryZoom) {
  const Rect area{-15, -20, 30, 50};
  controller->set_zoom_limits(2, 30);
  controller->set_boundary(area);
  const Vec2 far_drags[] = {{0, 1900}, {0, -1900}, {900, 0}, {-900, 0}, {900, 1900}, {-900, -1900}};
  for (float size : {2.f, 5.f, 10.f, 20.f, 30.f}) {  // at 30 the view is wider and taller than the area
    SCOPED_TRACE(size);
    camera->orthographic_size = size;
    controller->look_at(area.center());
    for (Vec2 d : far_drags) {
      for (int i = 0; i < 4; ++i) drag({500, 1000}, Vec2{500, 1000} + d * 0.5f, 4);
      expect_view_inside(area);
    }
  }
  // Zooming out at an edge pushes the view back in rather than letting it spill over.
  camera->orthographic_size = 5;
  controller->look_at({100, 100});
  pinch({500, 1000}, 800, 200);
  EXPECT_NEAR(camera->orthographic_size, 20, 1e-3);
  expect_view_inside(area);
}

TEST_F(CameraControllerTest, AColliderBoundaryFollowsItsCollider) {
  engine::GameObject* area = engine.create("Area1");
  auto* box = area->add_component<engine::physics::BoxCollider2D>();
  box->set_size({20, 40});
  box->set_trigger(true);
  area->transform().set_position({100, 0, 0});
  controller->set_boundary(box);
  controller->look_at({0, 0});
  EXPECT_NEAR(camera_xy().x, 95, 1e-4);  // the left edge of the view on the left edge of the area
  ASSERT_TRUE(controller->boundary());
  EXPECT_EQ(*controller->boundary(), (Rect{90, -20, 20, 40}));

  area->transform().set_position({200, 0, 0});
  frames(120);
  EXPECT_NEAR(camera_xy().x, 195, 1e-3);
  controller->clear_boundary();
  controller->look_at({0, 0});
  EXPECT_EQ(camera_xy(), Vec2(0, 0));
}

TEST_F(CameraControllerTest, LookAtMovesAtOnceInsideTheBoundary) {
  struct Case {
    Vec2 target, expected;
  };
  controller->set_boundary(Rect{0, 0, 40, 60});  // the view is 10 × 20
  const Case cases[] = {
      {{20, 30}, {20, 30}}, {{-50, 30}, {5, 30}}, {{20, 100}, {20, 50}}, {{39, 1}, {35, 10}}};
  for (const Case& c : cases) {
    controller->look_at(c.target);
    EXPECT_NEAR(camera_xy().x, c.expected.x, 1e-4);
    EXPECT_NEAR(camera_xy().y, c.expected.y, 1e-4);
    EXPECT_FLOAT_EQ(camera_object->transform().position().z, -10);  // keeps its depth
  }
  // Even a zoom outside the limits (a scripted zoom-out) stays; the place fits that view.
  controller->set_enabled(false);
  camera->orthographic_size = 40;
  controller->look_at({0, 0});
  EXPECT_FLOAT_EQ(camera->orthographic_size, 40);
  EXPECT_NEAR(camera_xy().x, 20, 1e-4);  // too big for the boundary: centred on it
  EXPECT_NEAR(camera_xy().y, 30, 1e-4);
}

TEST_F(CameraControllerTest, AFlightIntoANewAreaGlidesWithoutJumping) {
  // Area 0 below, area 1 above; the camera sits in area 0 when the boundary moves to area 1.
  controller->set_boundary(Rect{-20, -50, 40, 50});
  controller->look_at({0, -25});
  frames();
  controller->set_boundary(Rect{-20, 0, 40, 60});
  auto* flight = camera_object->add_component<Flight>();
  flight->target = {3, 30};
  flight->step = 0.5f;

  Vec2 last = camera_xy();
  float largest_step = 0;
  for (int i = 0; i < 240; ++i) {
    frames();
    largest_step = std::max(largest_step, (camera_xy() - last).length());
    last = camera_xy();
  }
  EXPECT_LE(largest_step, 0.5f + 1e-4f);  // the flight's own pace: no snap to the area's edge
  EXPECT_NEAR(camera_xy().x, 3, 1e-3);
  EXPECT_NEAR(camera_xy().y, 30, 1e-3);  // a target inside is reached exactly

  flight->target = {3, 200};  // a target outside: the camera stops at the edge
  frames(600);
  EXPECT_NEAR(camera_xy().y, 50, 1e-3);
}

TEST_F(CameraControllerTest, NewLimitsTakeHoldSmoothly) {
  // The first-zoom step of the tutorial: the limits close in while the view is wider.
  controller->set_zoom_limits(7, 9);
  float previous = camera->orthographic_size;
  float largest_change = 0;
  for (int i = 0; i < 60; ++i) {
    frames();
    largest_change = std::max(largest_change, std::fabs(camera->orthographic_size - previous));
    previous = camera->orthographic_size;
  }
  EXPECT_NEAR(camera->orthographic_size, 9, 1e-3);
  EXPECT_LT(largest_change, 0.5f);
  // While it is outside, the player can zoom towards the limits but not away.
  controller->set_zoom_limits(2, 4);
  frames();
  const float now = camera->orthographic_size;
  ASSERT_GT(now, 4);
  pinch({500, 1000}, 400, 200, 1);
  EXPECT_LE(camera->orthographic_size, now);
}

TEST_F(CameraControllerTest, SwitchedOffItLetsScriptedMovesRunFree) {
  controller->set_boundary(Rect{-10, -10, 20, 20});
  controller->set_enabled(false);
  camera->orthographic_size = 25;  // the tutorial's zoom-out, beyond the limits
  camera_object->transform().set_position({40, 0, -10});
  frames(30);
  EXPECT_FLOAT_EQ(camera->orthographic_size, 25);
  EXPECT_EQ(camera_xy(), Vec2(40, 0));

  // Switched on again, it settles from there without a jump.
  controller->set_enabled(true);
  frames();
  EXPECT_GT(camera->orthographic_size, 19);
  frames(120);
  EXPECT_NEAR(camera->orthographic_size, 20, 1e-3);
  expect_view_inside({-10, -10, 20, 20});
}

TEST_F(CameraControllerTest, BadNumbersLeaveTheCameraUsable) {
  controller->set_boundary(Rect{-20, -20, 40, 40});
  controller->set_boundary(Rect{NAN, 0, 10, 10});
  EXPECT_TRUE(ring->contains_since(0, "Camera boundary ignored"));
  EXPECT_EQ(controller->boundary(), (Rect{-20, -20, 40, 40}));
  controller->set_boundary(Rect{20, 20, -40, -40});  // corners the other way round
  EXPECT_EQ(controller->boundary(), (Rect{-20, -20, 40, 40}));

  controller->look_at({3, 4});
  controller->look_at({NAN, 1});
  EXPECT_EQ(camera_xy(), Vec2(3, 4));

  // A script (or a tween fed bad data) breaks the view: it comes back as it was.
  camera->orthographic_size = NAN;
  camera_object->transform().set_position({INFINITY, 0, -10});
  frames();
  EXPECT_FLOAT_EQ(camera->orthographic_size, 10);
  EXPECT_EQ(camera_xy(), Vec2(3, 4));
}

TEST_F(CameraControllerTest, DescribesItselfForDumps) {
  controller->set_zoom_limits(11, 22);
  controller->set_boundary(Rect{-30, -40, 60, 80});
  controller->look_at({2, 3});
  camera->orthographic_size = 12;
  input->set_enabled(false);
  const auto d = controller->describe();
  EXPECT_EQ(d.position, Vec3(2, 3, -10));
  EXPECT_FLOAT_EQ(d.orthographic_size, 12);
  EXPECT_FLOAT_EQ(d.zoom_min, 11);
  EXPECT_FLOAT_EQ(d.zoom_max, 22);
  EXPECT_EQ(d.boundary, (Rect{-30, -40, 60, 80}));
  EXPECT_FALSE(d.touch_input_enabled);
  EXPECT_TRUE(d.camera_controller_enabled);
}

}  // namespace
}  // namespace world_test
