/*
 * Checks which listeners run when a click changes the list, throws or destroys the button, which
 * switches make a press refused, and which tint reaches the image. Each test starts from a newly
 * built holder, button and image. Clicks come from calling press() directly, without pointer
 * events, so the outcome depends on the button's own state and its listener list.
 */
#include "engine/ui/button.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "ui_fixture.hpp"

namespace ui_test {
namespace {

using engine::ui::Button;

class ButtonTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    make();
  }
  // A button with an image inside a plain holder.
  void make() {
    // All four pointers are set again here, so a test may destroy the holder and call make() for a
    // new set; the old pointers dangle until then.
    holder = element("Holder", {500, 500});
    rect = element("Button", {200, 100}, &holder->game_object());
    image = rect->game_object().add_component<engine::ui::Image>();
    button = rect->game_object().add_component<Button>();
  }

  engine::ui::RectTransform* holder = nullptr;
  engine::ui::RectTransform* rect = nullptr;
  engine::ui::Image* image = nullptr;
  Button* button = nullptr;
};

TEST_F(ButtonTest, ListenersChangedDuringAClickTakeEffectAsDocumented) {
  std::vector<std::string> heard;
  // The first listener is added before this id exists, so it captures the variable by reference
  // and reads the real id when the click runs.
  engine::ui::ButtonListeners::Id second = 0;
  button->on_click.add([&] {
    heard.push_back("first");
    button->on_click.remove(second);                          // later one, not yet run
    button->on_click.add([&] { heard.push_back("added"); });  // waits for the next click
  });
  second = button->on_click.add([&] { heard.push_back("second"); });
  const auto self_removing = button->on_click.add([&] { heard.push_back("third"); });
  // Removes the third listener after it has run, so "third" is heard in this click and missing
  // from the next.
  button->on_click.add([&, self_removing] {
    heard.push_back("fourth");
    button->on_click.remove(self_removing);
  });

  ASSERT_TRUE(button->press());
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "third", "fourth"}));
  heard.clear();
  ASSERT_TRUE(button->press());
  // The "added" from the first click comes last because it joined the end of the list.
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "fourth", "added"}));  // the second "added" waits again
}

TEST_F(ButtonTest, RemoveAllDuringAClickStopsTheRestAndAFailingListenerDoesNot) {
  int later = 0;
  button->on_click.add([] { throw std::runtime_error("boom"); });
  button->on_click.add([&] { ++later; });
  EXPECT_TRUE(button->press());
  EXPECT_EQ(later, 1);
  EXPECT_TRUE(logged("click listener failed: boom"));

  button->on_click.remove_all();
  button->on_click.add([&] { button->on_click.remove_all(); });
  button->on_click.add([&] { ++later; });
  button->press();
  // Still 1 from the earlier click: the clearing listener removed the counter before its turn, and
  // itself as well.
  EXPECT_EQ(later, 1);
  EXPECT_TRUE(button->on_click.empty());
}

TEST_F(ButtonTest, ListenerDestroyingItsButtonEndsTheClickSafely) {
  int after = 0;
  button->on_click.add([&] { engine.destroy_immediate(&rect->game_object()); });
  button->on_click.add([&] { ++after; });
  button->press();
  EXPECT_EQ(after, 0);
}

TEST_F(ButtonTest, PressableNeedsEverySwitchOn) {
  struct Case {
    const char* what;
    std::function<void()> change;
    bool pressable;
  };
  // The lambdas capture the fixture, not copies of its pointers, so they act on the button the
  // loop has just rebuilt.
  const std::vector<Case> cases = {
      {"as made", [] {}, true},
      {"not interactable", [&] { button->interactable = false; }, false},
      {"button disabled", [&] { button->set_enabled(false); }, false},
      {"object hidden", [&] { rect->game_object().set_active(false); }, false},
      {"parent hidden", [&] { holder->game_object().set_active(false); }, false},
      {"group above not interactable",
       [&] { holder->game_object().add_component<engine::ui::CanvasGroup>()->interactable = false; }, false},
      {"disabled group changes nothing",
       [&] {
         auto* g = holder->game_object().add_component<engine::ui::CanvasGroup>();
         g->interactable = false;
         g->set_enabled(false);
       },
       true},
      {"lower group ignores a blocking parent group",
       [&] {
         holder->game_object().add_component<engine::ui::CanvasGroup>()->interactable = false;
         rect->game_object().add_component<engine::ui::CanvasGroup>()->ignore_parent_groups = true;
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Rebuilding keeps one case's switches out of the next and drops the listener that refers to
    // the previous round's clicks.
    engine.destroy_immediate(&holder->game_object());
    make();
    int clicks = 0;
    button->on_click.add([&] { ++clicks; });
    c.change();
    EXPECT_EQ(button->is_pressable(), c.pressable);
    EXPECT_EQ(button->press(), c.pressable);
    EXPECT_EQ(clicks, c.pressable ? 1 : 0);
  }
}

TEST_F(ButtonTest, TintShowsNormalPressedAndDisabledLooks) {
  frames(1);
  EXPECT_EQ(image->state_tint, button->normal_color);
  button->pointer_over(true);
  EXPECT_TRUE(button->is_pressed_visual());
  EXPECT_EQ(image->state_tint, button->pressed_color);
  button->pointer_over(false);
  EXPECT_EQ(image->state_tint, button->normal_color);
  button->interactable = false;
  // pointer_over() changes the tint at once, while a change to interactable is given a frame to
  // show.
  frames(1);
  EXPECT_EQ(image->state_tint, button->disabled_color);
  EXPECT_EQ(image->drawn_color(), button->disabled_color);
}

}  // namespace
}  // namespace ui_test
