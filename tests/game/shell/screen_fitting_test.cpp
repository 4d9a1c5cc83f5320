/*
 * Checks how the screen's shape reaches the layout: a safe area becomes a panel's anchors, as
 * fractions of the screen size, and height over width becomes the camera's orthographic size.
 * Tests give the screen its size and safe area first, add the script after that, and then read
 * back anchors, camera or log. Tests about later changes step the fixture's own engine, while the
 * table tests build a fresh engine per row so that no row inherits state from the one before.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/world/camera.hpp"
#include "game/shell/camera_resize.hpp"
#include "game/shell/safe_area_script.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace {

using engine::Rect;
using engine::Vec2;
using services_test::ServicesTest;

class ScreenFittingTest : public ServicesTest {
 protected:
  // The switches are set inside the batch's scope, which ends on return. The screen needs its size
  // and safe area before this call, because the first application is already counted when it
  // returns, without a frame being run.
  SafeAreaScript* make_panel(bool conform_x = true, bool conform_y = true) {
    auto* canvas = engine::ui::create_canvas(engine, "Canvas");
    panel = engine::ui::create_element(canvas->game_object(), "SafeArea");
    engine::Engine::Batch batch(engine);
    auto* script = panel->game_object().add_component<SafeAreaScript>();
    script->ConformX = conform_x;
    script->ConformY = conform_y;
    script->Logging = true;
    return script;
  }
  // Counts log lines, so it relies on make_panel switching Logging on and on the element's name
  // being SafeArea.
  int applied() const { return count_logged("New safe area applied to SafeArea"); }
  engine::ui::RectTransform* panel = nullptr;
};

// The tolerance absorbs float rounding in fractions such as 60 / 1080, and the label tells which
// table row failed.
void expect_anchors(const engine::ui::RectTransform& r, Vec2 min, Vec2 max, const char* label) {
  EXPECT_NEAR(r.anchor_min.x, min.x, 1e-5) << label;
  EXPECT_NEAR(r.anchor_min.y, min.y, 1e-5) << label;
  EXPECT_NEAR(r.anchor_max.x, max.x, 1e-5) << label;
  EXPECT_NEAR(r.anchor_max.y, max.y, 1e-5) << label;
}

TEST_F(ScreenFittingTest, ThePanelsAnchorsFollowTheSafeAreaOfEachScreenShape) {
  struct Case {
    const char* name;
    int w, h;
    Rect safe;
    bool conform_x, conform_y;
    Vec2 min, max;
  };
  // An anchor is an edge divided by the screen's size: with the notch, min.y is 48 / 2400 = 0.02
  // and max.y is (48 + 2256) / 2400 = 0.96. An axis that does not conform spans the full 0 to 1,
  // as the last two rows show with one shared safe area.
  const Case cases[] = {
      {"no cut-outs", 1080, 1920, {0, 0, 1080, 1920}, true, true, {0, 0}, {1, 1}},
      {"notch and gesture bar", 1080, 2400, {0, 48, 1080, 2256}, true, true, {0, 0.02f}, {1, 0.96f}},
      {"landscape with side notch", 2400, 1080, {120, 0, 2160, 1080}, true, true, {0.05f, 0}, {0.95f, 1}},
      {"sides only", 1080, 2400, {60, 48, 960, 2256}, true, false, {60.f / 1080, 0}, {1020.f / 1080, 1}},
      {"height only", 1080, 2400, {60, 48, 960, 2256}, false, true, {0, 0.02f}, {1, 0.96f}},
  };
  for (const Case& c : cases) {
    engine::Engine run_engine;
    run_engine.screen().set_size(c.w, c.h);
    run_engine.screen().set_safe_area(c.safe);
    auto* canvas = engine::ui::create_canvas(run_engine, "Canvas");
    auto* rect = engine::ui::create_element(canvas->game_object(), "SafeArea");
    {
      engine::Engine::Batch batch(run_engine);
      auto* script = rect->game_object().add_component<SafeAreaScript>();
      script->ConformX = c.conform_x;
      script->ConformY = c.conform_y;
    }
    expect_anchors(*rect, c.min, c.max, c.name);
  }
}

TEST_F(ScreenFittingTest, OnlyAChangeOfAreaSizeOrOrientationReappliesAndOnlyOnce) {
  engine.screen().set_size(1080, 2400);
  engine.screen().set_safe_area({0, 48, 1080, 2256});
  make_panel();
  EXPECT_EQ(applied(), 1);
  EXPECT_TRUE(
      logged("New safe area applied to SafeArea: x=0, y=48, w=1080, h=2256 on full extents w=1080, h=2400"));
  run(0.5);
  EXPECT_EQ(applied(), 1) << "frames without a change apply nothing";

  // Three screen values change between two frames, yet the count may rise by one only.
  engine.screen().set_orientation(engine::Orientation::LandscapeLeft);
  engine.screen().set_size(2400, 1080);
  engine.screen().set_safe_area({120, 0, 2160, 1080});
  run(0.5);
  EXPECT_EQ(applied(), 2);
  expect_anchors(*panel, {0.05f, 0}, {0.95f, 1}, "rotated");
}

TEST_F(ScreenFittingTest, AZeroSizedScreenLeavesTheAnchorsButTheNextRealSizeApplies) {
  engine.screen().set_size(0, 0);
  engine.screen().set_safe_area({0, 0, 0, 0});
  make_panel();
  // Taken once the panel exists, so the comparison covers the frames that follow on the zero-sized
  // screen.
  const Vec2 untouched_min = panel->anchor_min, untouched_max = panel->anchor_max;
  run(0.1);
  expect_anchors(*panel, untouched_min, untouched_max, "zero screen");
  engine.screen().set_size(1080, 1920);
  engine.screen().set_safe_area({0, 96, 1080, 1728});
  run(0.1);
  expect_anchors(*panel, {0, 0.05f}, {1, 0.95f}, "real screen");
}

// A plain object has no RectTransform to anchor. One frame is enough for the script to log the
// object's name and be gone.
TEST_F(ScreenFittingTest, WithoutARectangleTheScriptSaysSoAndRemovesItself) {
  engine::GameObject* plain = engine.create("PlainObject");
  plain->add_component<SafeAreaScript>();
  engine.step(frame);
  EXPECT_TRUE(logged("PlainObject"));
  EXPECT_EQ(plain->get_component<SafeAreaScript>(), nullptr);
}

TEST_F(ScreenFittingTest, TheCameraSeesThreeTimesTheScreensHeightOverWidth) {
  struct Case {
    int w, h;
    float size;
  };
  // Size is 3 * h / w: 1920 / 1080 gives 5.3333 and the landscape 1080 / 1920 gives 1.6875.
  for (const Case& c : {Case{1080, 1920, 5.3333f}, Case{1440, 3200, 6.6667f}, Case{1080, 1080, 3.f},
                        Case{1920, 1080, 1.6875f}}) {
    engine::Engine run_engine;
    run_engine.screen().set_size(c.w, c.h);
    engine::GameObject* cam = run_engine.create("Main Camera");
    auto* camera = cam->add_component<engine::world::Camera>();
    cam->add_component<CameraResize>();
    run_engine.step(frame);
    EXPECT_NEAR(camera->orthographic_size, c.size, 1e-3) << c.w << "x" << c.h;
  }
  // Zero width cannot be divided by, so a fixed size of 5 comes back instead.
  EXPECT_FLOAT_EQ(CameraResize::orthographic_size_for(0, 1920), 5.f) << "a zero-width start-up reading";
}

}  // namespace
