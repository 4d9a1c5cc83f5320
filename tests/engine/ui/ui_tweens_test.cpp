/*
 * Runs tweens on UI properties through real engine frames and checks the values part of the way
 * and at the end. The fixture puts an image, a canvas group and a child label on one panel, so
 * that several tweens can work on the same object at once. A frame lasts 1/60 of a second, so the
 * frame counts passed to frames() decide how far a tween has come.
 */
#include "engine/ui/ui_tweens.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "ui_fixture.hpp"

namespace ui_test {
namespace {

using engine::Color;
using engine::Vec2;
namespace tween = engine::tween;
namespace ui = engine::ui;

class UiTweensTest : public UiTest {
 protected:
  void SetUp() override {
    // The base SetUp creates the canvas, which element() needs as the default parent.
    UiTest::SetUp();
    panel = element("Panel", {200, 100});
    image = panel->game_object().add_component<ui::Image>();
    image->color = {1, 0.5f, 0.25f, 1};
    image->type = ui::ImageType::Filled;
    group = panel->game_object().add_component<ui::CanvasGroup>();
    label = element("Label", {200, 100}, &panel->game_object())->game_object().add_component<ui::Text>();
  }

  ui::RectTransform* panel = nullptr;
  ui::Image* image = nullptr;
  ui::CanvasGroup* group = nullptr;
  ui::Text* label = nullptr;
};

TEST_F(UiTweensTest, EachShortcutDrivesItsPropertyToTheEnd) {
  // Linear easing makes half the time equal half the change, which the checks at the midpoint rely
  // on.
  ui::anchor_move(*panel, {100, -50}, 1)->set_ease(tween::Ease::Linear);
  ui::size_delta(*panel, {400, 300}, 1)->set_ease(tween::Ease::Linear);
  ui::fade(*image, 0.2f, 1)->set_ease(tween::Ease::Linear);
  ui::fade(*group, 0, 1)->set_ease(tween::Ease::Linear);
  ui::fill_amount(*image, 0.25f, 1)->set_ease(tween::Ease::Linear);
  ui::color(*label, Color{0, 0, 0, 1}, 1)->set_ease(tween::Ease::Linear);

  // Thirty frames are half a second. The panel's width is then halfway from 200 to 400, and the
  // image's alpha halfway from 1 to 0.2, at 0.6.
  frames(30);
  EXPECT_TRUE(near_point(panel->anchored_position, {50, -25}, 0.5f));
  EXPECT_TRUE(near_point(panel->size_delta, {300, 200}, 0.5f));
  EXPECT_NEAR(image->color.a, 0.6f, 0.01f);
  EXPECT_NEAR(group->alpha, 0.5f, 0.01f);
  EXPECT_NEAR(image->fill_amount(), 0.625f, 0.01f);
  EXPECT_NEAR(label->color.r, 0.5f, 0.01f);

  // This makes 61 frames, one more than a second needs, so rounding in the summed frame times
  // cannot leave a tween just short of its end.
  frames(31);
  EXPECT_EQ(panel->anchored_position, (Vec2{100, -50}));
  EXPECT_EQ(panel->size_delta, (Vec2{400, 300}));
  // A fade leaves the other channels alone.
  EXPECT_EQ(image->color, (Color{1, 0.5f, 0.25f, 0.2f}));
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FLOAT_EQ(image->fill_amount(), 0.25f);
  EXPECT_EQ(label->color, (Color{0, 0, 0, 1}));
  // Drawn where the tween left it: 400 × 300 centred 100 right and 50 below the middle.
  EXPECT_TRUE(near_rect(panel->world_rect(), {440, 760, 400, 300}));
}

TEST_F(UiTweensTest, TransformMoveFliesAnElementOntoAnotherOnAScaledCanvas) {
  engine.screen().set_size(540, 960);
  auto* counter = element("Counter", {80, 80});
  counter->set_anchor({1, 1});
  counter->anchored_position = {-60, -60};
  auto* coin = element("Coin", {40, 40}, &panel->game_object());
  frames(1);
  // The scale is 0.5 here, so the counter sits 60 × 0.5 = 30 pixels in from the corner (540, 960).
  // The goal is in world coordinates because the coin and the counter have different parents.
  const engine::Vec2 goal = counter->world_position();
  tween::move(coin->transform(), engine::Vec3(goal), 0.5);
  frames(40);
  EXPECT_TRUE(near_point(coin->world_position(), goal, 0.05f));
  EXPECT_TRUE(near_point(goal, {510, 930}));
}

TEST_F(UiTweensTest, SingleAxisMovesLeaveTheOtherAxis) {
  panel->anchored_position = {10, 20};
  ui::anchor_move_x(*panel, 110, 0.5);
  // Forty frames outlast the half-second tween, so the first move is over before the second begins
  // on the other axis.
  frames(40);
  EXPECT_EQ(panel->anchored_position, (Vec2{110, 20}));
  ui::anchor_move_y(*panel, -80, 0.5);
  frames(40);
  EXPECT_EQ(panel->anchored_position, (Vec2{110, -80}));
}

TEST_F(UiTweensTest, KillingTheObjectsTweensOrDestroyingTheWidgetStopsThem) {
  ui::fade(*group, 0, 1);
  ui::anchor_move(*panel, {300, 0}, 1);
  frames(10);
  EXPECT_TRUE(tween::is_tweening(&panel->game_object()));
  // The fade works on the group and the move on the panel's transform, yet both are found through
  // the game object that carries them.
  tween::kill_target(&panel->game_object());
  const float alpha = group->alpha;
  frames(10);
  EXPECT_FLOAT_EQ(group->alpha, alpha);

  // The image goes away in the middle of its fill: the tween ends quietly.
  ui::fill_amount(*image, 0, 1);
  frames(5);
  engine.destroy(image);
  frames(60);
  EXPECT_FALSE(tween::is_tweening(&panel->game_object()));
}

}  // namespace
}  // namespace ui_test
