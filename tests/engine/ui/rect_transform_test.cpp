/*
 * Checks where UI elements end up on screen, with y growing upwards, by setting anchors, pivots,
 * offsets and Transform values and comparing the resulting rectangles with numbers worked out by
 * hand. Most layout tests start from the three nested elements made by build(), so a change to one
 * level must show up in the levels below it. Layout is read straight after a value is set, mostly
 * without running a frame. The later tests cover the canvas itself: its scale for different screen
 * sizes, a canvas placed under another object, and the order in which canvases draw.
 */
#include "engine/ui/rect_transform.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_registry.hpp"
#include "ui_fixture.hpp"

namespace ui_test {
namespace {

using engine::Rect;
using engine::Vec2;
using engine::ui::RectTransform;

class RectTransformTest : public UiTest {
 protected:
  // A panel in the top-right corner, a child filling it with a 10-unit margin, and a small
  // square in the child's lower-left corner.
  void build() {
    panel = element("Panel", {400, 300});
    panel->set_anchor({1, 1});
    panel->pivot = {1, 1};
    panel->anchored_position = {-20, -30};

    inset = element("Inset", {}, &panel->game_object());
    // Offsets count from the stretched anchors, that is from the parent's edges, and a negative
    // upper offset points inwards. Margins of 10 on each side leave 380 × 280 of the 400 × 300
    // panel.
    inset->stretch_to_parent();
    inset->set_offset_min({10, 10});
    inset->set_offset_max({-10, -10});

    corner = element("Corner", {50, 50}, &inset->game_object());
    corner->set_anchor({0, 0});
    corner->pivot = {0, 0};
    corner->anchored_position = {5, 5};
  }

  // These stay null until build() runs, so a test has to call it before using them.
  RectTransform* panel = nullptr;
  RectTransform* inset = nullptr;
  RectTransform* corner = nullptr;
};

// The panel's pivot lies at (1080 - 20, 1920 - 30) = (1060, 1890), and its size reaches left and
// down from there to (660, 1590). Each level then adds its own offset: 10 for the inset, 5 more
// for the corner.
TEST_F(RectTransformTest, NestedAnchorsAndPivotsPlaceEveryLevel) {
  build();
  EXPECT_TRUE(near_rect(panel->world_rect(), {660, 1590, 400, 300}));
  EXPECT_TRUE(near_rect(inset->world_rect(), {670, 1600, 380, 280}));
  EXPECT_TRUE(near_rect(corner->world_rect(), {675, 1605, 50, 50}));
  EXPECT_TRUE(near_point(panel->world_position(), {1060, 1890}));
  EXPECT_TRUE(near_point(inset->size(), {380, 280}));
  // Local rectangles count from the pivot. The inset's pivot is its centre, so its left edge is at
  // -380 / 2 = -190, and the corner, seen from there, starts at -190 + 5 = -185.
  EXPECT_TRUE(near_rect(inset->rect(), {-190, -140, 380, 280}));
  EXPECT_TRUE(near_rect(corner->rect_in_parent(), {-185, -135, 50, 50}));
}

TEST_F(RectTransformTest, OffsetsAndSizeDeltaDescribeTheSameEdges) {
  build();
  // The size delta is the upper offset minus the lower one: -10 - 10 = -20 on each axis.
  EXPECT_TRUE(near_point(inset->size_delta, {-20, -20}));
  EXPECT_TRUE(near_point(inset->anchored_position, {0, 0}));
  EXPECT_TRUE(near_point(inset->offset_min(), {10, 10}));
  EXPECT_TRUE(near_point(inset->offset_max(), {-10, -10}));
  // Moving one edge leaves the other where it was.
  inset->set_offset_max({-50, -10});
  EXPECT_TRUE(near_rect(inset->world_rect(), {670, 1600, 340, 280}));
  EXPECT_TRUE(near_point(inset->offset_min(), {10, 10}));
}

TEST_F(RectTransformTest, ParentResizeMovesStretchedAndAnchoredChildren) {
  build();
  // The top-right corner stays at (1060, 1890), so the panel's lower-left corner moves to (460,
  // 1390). The inset grows with it, while the corner square only moves.
  panel->size_delta = {600, 500};
  EXPECT_TRUE(near_rect(inset->world_rect(), {470, 1400, 580, 480}));
  EXPECT_TRUE(near_rect(corner->world_rect(), {475, 1405, 50, 50}));
}

TEST_F(RectTransformTest, ScaleAndRotationTurnAboutThePivot) {
  build();
  panel->transform().local_scale = {2, 2, 1};
  // The pivot (the panel's top-right corner) stays; everything grows away from it.
  EXPECT_TRUE(near_rect(panel->world_rect(), {260, 1290, 800, 600}));
  // The square's lower-left corner is (-385, -285) from the panel's pivot; doubled, that is (-770,
  // -570), which gives (290, 1320).
  EXPECT_TRUE(near_rect(corner->world_rect(), {290, 1320, 100, 100}));

  panel->transform().local_scale = {1, 1, 1};
  panel->transform().local_euler.z = 90;
  // Turned a quarter counter-clockwise about (1060, 1890): (dx, dy) from there becomes (-dy, dx).
  EXPECT_TRUE(near_rect(panel->world_rect(), {1060, 1490, 300, 400}));
  const auto corners = corner->world_corners();
  // Index 0 is the corner that was lower left before the turn: (-385, -285) becomes (285, -385).
  EXPECT_TRUE(near_point(corners[0], {1060 + 285, 1890 - 385}));
  EXPECT_TRUE(corner->contains_screen_point({1060 + 260, 1890 - 360}));
  // This point was inside the square before the turn, so a hit here would mean that the rotation
  // had been ignored.
  EXPECT_FALSE(corner->contains_screen_point({675 + 10, 1605 + 10}));
}

TEST_F(RectTransformTest, WorldPositionRoundTripsThroughScaledParents) {
  build();
  // The half-size screen gives a canvas scale of 0.5, which combines with the panel's 1.5 to 0.75
  // pixels per unit. Both must be undone to turn a world position into an anchored one.
  engine.screen().set_size(540, 960);
  panel->transform().local_scale = {1.5f, 1.5f, 1};
  corner->set_world_position({100, 200});
  EXPECT_TRUE(near_point(corner->world_position(), {100, 200}, 0.05f));
  // And the object's Transform agrees with where the element is drawn.
  EXPECT_TRUE(near_point(corner->transform().position().xy(), {100, 200}, 0.05f));
  EXPECT_TRUE(near_point(corner->screen_to_local(corner->local_to_screen({7, 9})), {7, 9}, 0.01f));
}

TEST_F(RectTransformTest, ForeignTransformMoveBecomesAnAnchoredMove) {
  build();
  const Vec2 before = corner->anchored_position;
  corner->world_rect();  // drive the Transform once
  corner->transform().local_position.x += 30;
  // Asking for the rectangle again takes in the outside change: 675 + 30 = 705. The anchored
  // position is compared only after this call.
  EXPECT_TRUE(near_rect(corner->world_rect(), {705, 1605, 50, 50}));
  EXPECT_TRUE(near_point(corner->anchored_position, before + Vec2{30, 0}));
}

TEST_F(RectTransformTest, SetSizeHonoursStretchedAnchors) {
  build();
  // With stretched anchors the size delta is the wanted size minus the parent's: 100 - 400 = -300
  // and 80 - 300 = -220.
  inset->set_size({100, 80});
  EXPECT_TRUE(near_point(inset->size(), {100, 80}));
  EXPECT_TRUE(near_point(inset->size_delta, {-300, -220}));
}

// One screen and the canvas expected on it. The size times the scale gives back the screen: 864 ×
// 5/3 = 1440 and 1920 × 5/3 = 3200.
struct ScaleCase {
  int width, height;
  float match;
  float scale;
  Vec2 size;  // the canvas in canvas units
};

class CanvasScaleTest : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, ScaleBlendsWidthAndHeightMatches) {
  const ScaleCase c = GetParam();
  engine.screen().set_size(c.width, c.height);
  canvas->match_width_or_height = c.match;
  EXPECT_NEAR(canvas->scale_factor(), c.scale, 1e-3);
  EXPECT_TRUE(near_point(canvas->size(), c.size, 0.5f));
  // A full-screen element always covers the screen exactly, whatever the scale.
  auto* full = element("Full", {});
  full->stretch_to_parent();
  EXPECT_TRUE(near_rect(full->world_rect(), {0, 0, float(c.width), float(c.height)}, 0.05f));
  // And a reference-sized square keeps its shape.
  auto* square = element("Square", {100, 100});
  const Rect r = square->world_rect();
  EXPECT_NEAR(r.w, 100 * c.scale, 0.05f);
  EXPECT_NEAR(r.h, 100 * c.scale, 0.05f);
}

// The geometric blend for 1440 × 3200 is the square root of 4/3 × 5/3, about 1.4907. The landscape
// window has ratios 16/9 and 9/16, whose product is 1, so its scale is 1 although its shape
// differs from the reference.
INSTANTIATE_TEST_SUITE_P(
    ScreenSizes, CanvasScaleTest,
    ::testing::Values(ScaleCase{1080, 1920, 0.5f, 1, {1080, 1920}},          // the reference itself
                      ScaleCase{540, 960, 0.5f, 0.5f, {1080, 1920}},         // same shape, half size
                      ScaleCase{1440, 3200, 0.f, 4.f / 3, {1080, 2400}},     // tall phone, width match
                      ScaleCase{1440, 3200, 1.f, 5.f / 3, {864, 1920}},      // tall phone, height match
                      ScaleCase{1440, 3200, 0.5f, 1.4907f, {966, 2146.6f}},  // geometric blend
                      ScaleCase{1920, 1080, 0.5f, 1, {1920, 1080}}));        // landscape window

TEST_F(UiTest, CanvasUnderAGroupingObjectStillMapsToTheScreen) {
  engine::GameObject* group = engine.create("Interface");
  group->transform().local_position = {300, -40, 0};
  group->transform().local_scale = {2, 2, 1};
  auto* hud = engine::ui::create_canvas(engine, "Hud");
  hud->game_object().set_parent(group);
  engine.screen().set_size(540, 960);
  auto* badge = engine::ui::create_element(hud->game_object(), "Badge");
  badge->set_anchor({1, 1});
  badge->anchored_position = {-100, -100};
  badge->world_rect();
  EXPECT_TRUE(near_point(badge->world_position(), {490, 910}));
  EXPECT_TRUE(near_point(badge->transform().position().xy(), {490, 910}));
}

TEST_F(RectTransformTest, DegenerateValuesNeitherCrashNorCatchPointers) {
  build();
  // A zero x scale flattens the panel to a line, so a screen point cannot be mapped back to local
  // units. Even the square's own position must count as a miss.
  panel->transform().local_scale = {0, 1, 1};
  EXPECT_FALSE(corner->contains_screen_point({1000, 1800}));
  EXPECT_FALSE(corner->contains_screen_point(corner->world_position()));
  panel->transform().local_scale = {1, 1, 1};
  inset->size_delta = {-1000, -1000};  // inside out: nothing to hit, nothing to break
  EXPECT_FALSE(inset->contains_screen_point(inset->world_center()));
  corner->anchored_position = {std::numeric_limits<float>::quiet_NaN(), 0};
  EXPECT_FALSE(corner->contains_screen_point({700, 1620}));
  // The NaN position is still set here, so whole engine frames have to get through it too.
  frames(2);
}

TEST_F(UiTest, ZeroSizedScreenKeepsAUsableScale) {
  engine.screen().set_size(0, 0);
  EXPECT_EQ(canvas->scale_factor(), 1);
  auto* box = element("Box", {100, 100});
  // On an empty screen the canvas centre is the origin, so a centred 100-unit box starts at -50.
  EXPECT_TRUE(near_rect(box->world_rect(), {-50, -50, 100, 100}));
}

TEST_F(UiTest, CanvasesDrawBySortOrderThenCreation) {
  auto* popup = engine::ui::create_canvas(engine, "Popup", 5);
  auto* hud = engine::ui::create_canvas(engine, "Hud", 0);
  auto* back = engine::ui::create_canvas(engine, "Back", -1);
  auto& registry = engine.service<engine::ui::CanvasRegistry>();
  // The fixture's canvas ties with hud at order 0 and comes first because it was created earlier.
  EXPECT_EQ(registry.in_draw_order(), (std::vector<engine::ui::Canvas*>{back, canvas, hud, popup}));
  popup->game_object().set_active(false);
  // The list is read again with no frame in between, so the canvas has to be gone at once.
  engine.destroy_immediate(&back->game_object());
  EXPECT_EQ(registry.in_draw_order(), (std::vector<engine::ui::Canvas*>{canvas, hud}));
}

}  // namespace
}  // namespace ui_test
