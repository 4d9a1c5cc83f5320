// Taps, drags and the switches of the gesture source, seen through the touch camera's events.

#include "world_fixture.hpp"

namespace world_test {
namespace {

class TouchInputTest : public WorldTest {
 protected:
  TouchInputTest() {
    item("teddy", {0, 0, 0});
    // The hidden-item bar along the bottom of the screen.
    engine.input().set_interface_hit_test([](Vec2 p) { return p.y < 200; });
    frames();
  }
};

TEST_F(TouchInputTest, TapsClickFirstAndThenPickTheirHit) {
  const Vec2 at = screen_of({0.5f, -0.5f});
  tap(at);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].at, at);
  EXPECT_FALSE(clicks[0].is_double);
  EXPECT_FALSE(clicks[0].is_long);
  EXPECT_EQ(order, (std::vector<std::string>{"click", "pick teddy"}));
}

TEST_F(TouchInputTest, WhatEachKindOfTouchRaises) {
  const Vec2 on_item = screen_of({0, 0});
  const float allowance = input->tap_allowance_pixels();  // 20 pixels on this screen
  ASSERT_FLOAT_EQ(allowance, 20);
  struct Case {
    const char* touch;
    Vec2 from, to;
    int held_frames;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a short tap on an item", on_item, on_item, 1, {"click", "pick teddy"}},
      {"a tap on nothing clicks only", screen_of({3, 5}), screen_of({3, 5}), 1, {"click"}},
      {"wobbling within the allowance",
       on_item,
       on_item + Vec2{allowance * 0.9f, 0},
       3,
       {"click", "pick teddy"}},
      {"moving past the allowance drags", on_item, on_item + Vec2{0, allowance * 1.5f}, 3, {}},
      {"a long tap clicks but picks nothing", on_item, on_item, 60, {"click"}},
      {"a tap on the interface is left alone", {500, 100}, {500, 100}, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.touch);
    order.clear();
    down(c.from);
    frames(c.held_frames);
    move(c.to);
    frames();
    up(c.to);
    frames(30);  // far enough apart that no two cases make a double tap
    EXPECT_EQ(order, c.expected);
  }
  ASSERT_FALSE(clicks.empty());
  EXPECT_TRUE(clicks.back().is_long);
}

TEST_F(TouchInputTest, AFingerThatWentDownOnTheInterfaceNeverTaps) {
  down({500, 150});
  frames();
  move(screen_of({0, 0}));  // slides onto the world
  frames();
  up(screen_of({0, 0}));
  frames();
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(camera_xy(), Vec2(0, 0));  // and never panned
}

TEST_F(TouchInputTest, TwoQuickTapsMakeADoubleTap) {
  const Vec2 at = screen_of({0, 0});
  tap(at);
  tap(at + Vec2{10, 0});
  tap(at);
  ASSERT_EQ(clicks.size(), 3u);
  EXPECT_FALSE(clicks[0].is_double);
  EXPECT_TRUE(clicks[1].is_double);
  EXPECT_FALSE(clicks[2].is_double);  // the double used up the tap before it
  EXPECT_EQ(picks.size(), 3u);        // double taps pick too

  clicks.clear();
  frames(30);
  tap(at);
  tap(at + Vec2{0, 300});  // quick, but elsewhere
  EXPECT_FALSE(clicks[1].is_double);
}

TEST_F(TouchInputTest, ADragPansAndDoesNotTap) {
  drag({500, 1000}, {300, 700});
  EXPECT_TRUE(order.empty());
  // The world follows the finger: it moved 2 left and 3 down, so the camera went the other way.
  EXPECT_NEAR(camera_xy().x, 2, 1e-4);
  EXPECT_NEAR(camera_xy().y, 3, 1e-4);
}

TEST_F(TouchInputTest, AFingerLeftAfterAPinchPansOnWithoutAJump) {
  down({400, 1000}, 0);
  down({600, 1000}, 1);
  frames();
  move({300, 1000}, 0);
  move({700, 1000}, 1);
  frames();
  ASSERT_NEAR(camera->orthographic_size, 5, 1e-3);
  const Vec2 after_pinch = camera_xy();
  up({300, 1000}, 0);
  frames();
  EXPECT_EQ(camera_xy(), after_pinch);
  move({700, 1100}, 1);  // 100 pixels at 200 pixels per unit
  frames();
  EXPECT_NEAR(camera_xy().x, after_pinch.x, 1e-4);
  EXPECT_NEAR(camera_xy().y, after_pinch.y - 0.5f, 1e-4);
  up({700, 1100}, 1);
  frames();
  EXPECT_TRUE(order.empty());  // neither finger tapped
}

TEST_F(TouchInputTest, TheWheelOverTheInterfaceScrollsTheInterfaceOnly) {
  move({500, 100});
  frames();
  engine.input().queue_wheel(2);
  frames();
  EXPECT_FLOAT_EQ(camera->orthographic_size, 10);
  move({500, 1000});
  frames();
  engine.input().queue_wheel(2);
  frames();
  EXPECT_LT(camera->orthographic_size, 10);
}

TEST_F(TouchInputTest, SwitchesStopWhatTheySay) {
  struct Case {
    const char* what;
    bool input_on, draggable, controller_on;
    bool pans, zooms, clicks_and_picks;
  };
  const Case cases[] = {
      {"everything on", true, true, true, true, true, true},
      {"not draggable: pinches and picks", true, false, true, false, true, true},
      {"touch camera off: picks only", true, true, false, false, false, true},
      {"touch input off: nothing at all", false, true, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    camera_object->transform().set_position({0, 0, -10});
    camera->orthographic_size = 10;
    input->set_enabled(c.input_on);
    input->draggable = c.draggable;
    controller->set_enabled(c.controller_on);
    frames();
    order.clear();

    drag({500, 1000}, {400, 1000});
    EXPECT_EQ(camera_xy() != Vec2(0, 0), c.pans);
    pinch({500, 1000}, 200, 400);
    EXPECT_EQ(camera->orthographic_size != 10, c.zooms);
    frames(30);
    tap(screen_of({0, 0}));
    EXPECT_EQ(order == (std::vector<std::string>{"click", "pick teddy"}), c.clicks_and_picks);
    if (!c.clicks_and_picks) {
      EXPECT_TRUE(order.empty());
    }
  }
}

TEST_F(TouchInputTest, ListenersMaySwitchTheInputOffMidTap) {
  // The game switches the touch input off when a click starts a camera flight: no pick follows.
  input->clicked.add([this](Vec2, bool, bool) { input->set_enabled(false); });
  tap(screen_of({0, 0}));
  EXPECT_EQ(order, (std::vector<std::string>{"click"}));
  input->set_enabled(true);
  frames();
  EXPECT_TRUE(input->is_active_and_enabled());
}

TEST_F(TouchInputTest, FingersDownWhileSwitchedOffAreIgnoredAfterwards) {
  input->set_enabled(false);
  down(screen_of({0, 0}));
  frames();
  input->set_enabled(true);
  frames();
  up(screen_of({0, 0}));
  frames();
  EXPECT_TRUE(order.empty());
}

}  // namespace
}  // namespace world_test
