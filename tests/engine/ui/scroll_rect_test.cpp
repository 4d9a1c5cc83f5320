#include "engine/ui/scroll_rect.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "ui_fixture.hpp"

namespace ui_test {
namespace {

using engine::Vec2;
namespace ui = engine::ui;

// A 400 × 400 viewport in the middle of the screen (y 760..1160) over a list 1200 units tall,
// pinned by its top edge: the list can move up by 800 units.
class ScrollRectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    view = element("Scroll", {400, 400});
    view->game_object().add_component<ui::Image>();
    scroll = view->game_object().add_component<ui::ScrollRect>();
    content = element("Content", {}, &view->game_object());
    content->set_anchors({0, 1}, {1, 1});
    content->pivot = {0.5f, 1};
    content->size_delta = {0, 1200};
    scroll->content = content;
    scroll->horizontal = false;
  }
  float y() const { return content->anchored_position.y; }

  ui::RectTransform* view = nullptr;
  ui::RectTransform* content = nullptr;
  ui::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, ViewportGetsAClippingMask) {
  EXPECT_NE(view->game_object().get_component<ui::RectMask>(), nullptr);
}

TEST_F(ScrollRectTest, NormalizedPositionMapsTheEndsAndIsClamped) {
  EXPECT_NEAR(scroll->vertical_normalized_position(), 1, 1e-4);  // top of the list shown
  scroll->set_vertical_normalized_position(0);
  EXPECT_NEAR(y(), 800, 0.01f);
  scroll->set_vertical_normalized_position(0.25f);
  EXPECT_NEAR(y(), 600, 0.01f);
  EXPECT_NEAR(scroll->vertical_normalized_position(), 0.25f, 1e-4);
  scroll->set_vertical_normalized_position(-3);
  EXPECT_NEAR(y(), 800, 0.01f);
  scroll->set_vertical_normalized_position(7);
  EXPECT_NEAR(y(), 0, 0.01f);

  // A list shorter than its view has nowhere to go.
  content->size_delta = {0, 300};
  scroll->set_vertical_normalized_position(0);
  EXPECT_NEAR(y(), 0, 0.01f);
}

TEST_F(ScrollRectTest, ClampedDragStopsAtTheEnds) {
  scroll->movement_type = ui::ScrollRect::Movement::Clamped;
  scroll->inertia = false;
  drag({540, 900}, {540, 1100});
  EXPECT_NEAR(y(), 200, 0.5f);
  drag({540, 800}, {540, 1150});
  drag({540, 800}, {540, 1150});
  drag({540, 800}, {540, 1150});
  EXPECT_NEAR(y(), 800, 0.01f);
  drag({540, 1150}, {540, 770});
  drag({540, 1150}, {540, 770});
  drag({540, 1150}, {540, 770});
  EXPECT_NEAR(y(), 0, 0.01f);
  EXPECT_NEAR(scroll->vertical_normalized_position(), 1, 1e-4);
}

TEST_F(ScrollRectTest, ElasticPullGivesLessThanTheFingerAndSpringsBack) {
  scroll->movement_type = ui::ScrollRect::Movement::Elastic;
  scroll->inertia = false;
  down({540, 1100});
  for (int i = 1; i <= 10; ++i) move({540, 1100 - 30.f * static_cast<float>(i)});  // pull down by 300
  EXPECT_LT(y(), 0);
  EXPECT_GT(y(), -300);  // the rubber band gives way less than the finger moved
  up({540, 800});
  frames(60);
  EXPECT_NEAR(y(), 0, 0.01f);
  EXPECT_EQ(scroll->velocity, (Vec2{}));
}

TEST_F(ScrollRectTest, FlickGlidesOnSlowsDownAndStaysInBounds) {
  scroll->movement_type = ui::ScrollRect::Movement::Clamped;
  drag({540, 800}, {540, 1000}, 4);  // 200 units in four frames: a fast flick
  const float released = y();
  frames(2);
  const float gliding = y();
  EXPECT_GT(gliding, released);
  frames(300);
  EXPECT_EQ(scroll->velocity, (Vec2{}));
  const float rest = y();
  frames(10);
  EXPECT_FLOAT_EQ(y(), rest);
  EXPECT_LE(rest, 800.01f);

  // Without inertia the list stops where the finger left it.
  scroll->inertia = false;
  scroll->set_vertical_normalized_position(1);
  drag({540, 800}, {540, 1000}, 4);
  const float left = y();
  frames(30);
  EXPECT_FLOAT_EQ(y(), left);
  // A nonsensical slow-down setting still leaves the list somewhere real, within its ends.
  scroll->inertia = true;
  for (float rate : {-2.f, 5.f}) {
    scroll->deceleration_rate = rate;
    drag({540, 800}, {540, 1000}, 4);
    frames(300);
    EXPECT_TRUE(std::isfinite(y())) << rate;
    EXPECT_GE(y(), -0.01f) << rate;
    EXPECT_LE(y(), 800.01f) << rate;
    EXPECT_EQ(scroll->velocity, (Vec2{})) << rate;  // stopped by the slow-down or by the end
  }
}

TEST_F(ScrollRectTest, WheelAndScrollToShowMoveWithinBounds) {
  scroll->movement_type = ui::ScrollRect::Movement::Clamped;
  scroll->scroll_wheel(-2);  // down the list
  EXPECT_NEAR(y(), 2 * scroll->wheel_step, 0.01f);
  scroll->scroll_wheel(10);
  EXPECT_NEAR(y(), 0, 0.01f);

  auto* item = element("Item", {100, 100}, &content->game_object());
  item->set_anchor({0.5f, 1});
  item->pivot = {0.5f, 1};
  item->anchored_position = {0, -1000};  // 1000..1100 below the top
  scroll->scroll_to_show(*item, 10);
  EXPECT_NEAR(y(), 1100 + 10 - 400, 0.01f);
  EXPECT_TRUE(item->world_rect().y >= 760 - 0.01f);
  item->anchored_position = {0, -1150};  // the last 50 units: the list's end bounds the move
  scroll->scroll_to_show(*item, 100);
  EXPECT_NEAR(y(), 800, 0.01f);
}

TEST_F(ScrollRectTest, ValueChangedReportsEachMove) {
  std::vector<Vec2> heard;
  scroll->on_value_changed.add([&](Vec2 p) { heard.push_back(p); });
  scroll->set_vertical_normalized_position(0.5f);
  scroll->set_vertical_normalized_position(0.5f);  // no move, no report
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_NEAR(heard[0].y, 0.5f, 1e-4);
}

}  // namespace
}  // namespace ui_test
