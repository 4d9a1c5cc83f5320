#include "engine/ui/event_system.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "ui_fixture.hpp"

namespace ui_test {
namespace {

using engine::Vec2;
using engine::ui::Button;

class EventSystemTest : public UiTest {
 protected:
  // A 200 × 100 button whose centre sits at `centre` (screen pixels on the reference screen).
  Button* button_at(std::string name, Vec2 centre, engine::GameObject* parent = nullptr,
                    int* clicks = nullptr) {
    auto* rt = element(std::move(name), {200, 100}, parent);
    rt->set_anchor({0, 0});
    rt->anchored_position = centre;
    rt->game_object().add_component<engine::ui::Image>();
    auto* b = rt->game_object().add_component<Button>();
    if (clicks) b->on_click.add([clicks] { ++*clicks; });
    return b;
  }
  bool over(Vec2 p) { return engine.input().over_interface(p); }
  engine::ui::EventSystem& events() { return engine.service<engine::ui::EventSystem>(); }
};

TEST_F(EventSystemTest, TapOnAButtonClicksItAndIsOverTheInterfaceTapBesideIsNot) {
  int clicks = 0;
  button_at("Play", {540, 960}, nullptr, &clicks);
  EXPECT_TRUE(over({540, 960}));
  EXPECT_TRUE(over({441, 911}));  // just inside the corner
  EXPECT_FALSE(over({540, 1020}));
  EXPECT_FALSE(over({700, 960}));

  tap({540, 960});
  EXPECT_EQ(clicks, 1);
  tap({700, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, QuickTapThatClosesAPopupStaysOffTheWorld) {
  Button* close = button_at("Close", {540, 960});
  close->on_click.add([close] { close->game_object().set_active(false); });
  // What the touch camera does: ask at each press, after the interface has had the pointer.
  std::vector<bool> seen_as_interface;
  engine.phase(engine::Phase::Input).add([&] {
    for (const auto& e : engine.input().pointer_events())
      if (e.type == engine::PointerEvent::Type::Down) seen_as_interface.push_back(over(e.position));
  });
  engine.input().queue_pointer({engine::PointerEvent::Type::Down, 0, {540, 960}});
  engine.input().queue_pointer({engine::PointerEvent::Type::Up, 0, {540, 960}});
  frames(1);
  EXPECT_FALSE(close->game_object().active_self());
  EXPECT_EQ(seen_as_interface, (std::vector<bool>{true}));
  // The claim ends with the frame: the spot belongs to the world again.
  EXPECT_FALSE(over({540, 960}));
  tap({540, 960});
  EXPECT_EQ(seen_as_interface, (std::vector<bool>{true, false}));
}

TEST_F(EventSystemTest, TopMostTargetTakesThePointer) {
  int lower = 0, upper = 0, popup = 0;
  button_at("Lower", {540, 960}, nullptr, &lower);
  button_at("Upper", {600, 960}, nullptr, &upper);  // later sibling: drawn on top
  // A canvas made earlier but sorted higher still wins over both.
  auto* top = engine::ui::create_canvas(engine, "Popup", 10);
  button_at("Close", {700, 960}, &top->game_object(), &popup);

  tap({460, 960});  // only the lower one there
  tap({580, 960});  // both: the upper one
  tap({690, 960});  // upper and the popup's: the popup
  EXPECT_EQ(lower, 1);
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(popup, 1);

  top->sort_order = -10;  // now under the main canvas
  tap({690, 960});
  EXPECT_EQ(upper, 2);
  EXPECT_EQ(popup, 1);
}

TEST_F(EventSystemTest, WhatLetsPointersThrough) {
  int clicks = 0;
  Button* b = button_at("Play", {540, 960}, nullptr, &clicks);
  // A label on the button that is not a raycast target passes the tap to the button.
  auto* label = element("Label", {200, 100}, &b->game_object());
  label->game_object().add_component<engine::ui::Text>()->raycast_target = false;
  tap({540, 960});
  EXPECT_EQ(clicks, 1);

  // An element without any graphic catches nothing.
  auto* empty = element("Empty", {1080, 1920});
  (void)empty;
  tap({540, 960});
  EXPECT_EQ(clicks, 2);

  // A group that stops blocking hands the button's area to the world.
  auto* group = b->game_object().add_component<engine::ui::CanvasGroup>();
  group->blocks_raycasts = false;
  EXPECT_FALSE(over({540, 960}));
  tap({540, 960});
  EXPECT_EQ(clicks, 2);

  // A greyed-out button still swallows its tap.
  group->blocks_raycasts = true;
  b->interactable = false;
  EXPECT_TRUE(over({540, 960}));
  tap({540, 960});
  EXPECT_EQ(clicks, 2);

  // Hidden buttons are gone for pointers.
  b->interactable = true;
  b->game_object().set_active(false);
  EXPECT_FALSE(over({540, 960}));

  // And with routing off, the interface lets everything through.
  b->game_object().set_active(true);
  events().enabled = false;
  EXPECT_FALSE(over({540, 960}));
  tap({540, 960});
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, PressReleasedElsewhereDoesNotClickAndPressedLookFollowsThePointer) {
  int clicks = 0;
  Button* b = button_at("Play", {540, 960}, nullptr, &clicks);
  auto* image = b->game_object().get_component<engine::ui::Image>();
  down({540, 960});
  EXPECT_TRUE(b->is_pressed_visual());
  EXPECT_EQ(image->state_tint, b->pressed_color);
  move({540, 1200});
  EXPECT_FALSE(b->is_pressed_visual());
  move({550, 970});
  EXPECT_TRUE(b->is_pressed_visual());
  move({540, 1200});
  up({540, 1200});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(image->state_tint, b->normal_color);
  EXPECT_TRUE(events().held_buttons().empty());

  // Pressed off the button, released on it: not a click either.
  down({900, 300});
  up({540, 960});
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, PointerDownAndUpFrameEveryPressOfAPressableButton) {
  int clicks = 0;
  Button* b = button_at("Play", {540, 960}, nullptr, &clicks);
  std::vector<std::string> heard;
  b->on_pointer_down.add([&] { heard.push_back("down"); });
  b->on_pointer_up.add([&] { heard.push_back("up"); });
  b->on_click.add([&] { heard.push_back("click"); });
  tap({540, 960});
  down({540, 960});
  up({900, 300});
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click", "down", "up"}));

  heard.clear();
  b->interactable = false;
  tap({540, 960});
  EXPECT_TRUE(heard.empty());

  // An up listener that hides the button stops the click, and nothing breaks.
  b->interactable = true;
  b->on_pointer_up.add([&] { b->game_object().set_active(false); });
  tap({540, 960});
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtons) {
  int left = 0, right = 0;
  button_at("Left", {300, 500}, nullptr, &left);
  button_at("Right", {800, 500}, nullptr, &right);
  down({300, 500}, 0);
  down({800, 500}, 1);
  EXPECT_EQ(events().held_buttons().size(), 2u);
  up({800, 500}, 1);
  up({300, 500}, 0);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 1);
}

TEST_F(EventSystemTest, MaskedOutPartsCatchNothing) {
  auto* viewport = element("Viewport", {400, 400});  // centred: 340..740 × 760..1160
  viewport->game_object().add_component<engine::ui::RectMask>();
  int clicks = 0;
  Button* b = button_at("Inside", {0, 0}, &viewport->game_object(), &clicks);
  auto* rt = b->game_object().get_component<engine::ui::RectTransform>();
  rt->anchored_position = {-20, 200};  // half out of the left edge: 320..520 × 910..1010
  EXPECT_TRUE(over({400, 960}));
  EXPECT_FALSE(over({330, 960}));
  tap({330, 960});
  EXPECT_EQ(clicks, 0);
  tap({400, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DraggingAScrollViewScrollsInsteadOfPressing) {
  auto* viewport = element("Scroll", {400, 400});
  viewport->game_object().add_component<engine::ui::Image>();
  auto* scroll = viewport->game_object().add_component<engine::ui::ScrollRect>();
  auto* content = element("Content", {400, 1200}, &viewport->game_object());
  content->set_anchors({0, 1}, {1, 1});
  content->pivot = {0.5f, 1};
  content->size_delta = {0, 1200};
  scroll->content = content;
  scroll->horizontal = false;
  scroll->inertia = false;
  int clicks = 0;
  Button* row = button_at("Row", {0, 0}, &content->game_object(), &clicks);
  auto* row_rt = row->game_object().get_component<engine::ui::RectTransform>();
  row_rt->set_anchor({0.5f, 1});
  row_rt->anchored_position = {0, -300};  // centre at screen (540, 860); the view spans 760..1160

  int downs = 0, ups = 0;
  row->on_pointer_down.add([&] { ++downs; });
  row->on_pointer_up.add([&] { ++ups; });
  drag({540, 860}, {540, 1060});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);  // the scroll took the press over
  EXPECT_NEAR(content->anchored_position.y, 200, 0.5f);
  EXPECT_FALSE(row->is_pressed_visual());

  // A tap (no movement beyond the threshold) still presses the row where it now is.
  tap({540, 1060});
  EXPECT_EQ(clicks, 1);

  // A wheel step over the view scrolls it; one elsewhere does not.
  const float before = content->anchored_position.y;
  move({540, 1000});
  engine.input().queue_wheel(-1);
  frames(1);
  EXPECT_NEAR(content->anchored_position.y, before + scroll->wheel_step, 0.5f);
  engine.input().queue_pointer({engine::PointerEvent::Type::Move, 0, {100, 100}});
  engine.input().queue_wheel(-1);
  frames(1);
  EXPECT_NEAR(content->anchored_position.y, before + scroll->wheel_step, 0.5f);
}

}  // namespace
}  // namespace ui_test
