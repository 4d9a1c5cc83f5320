/*
 * Tests pressing a button from code and reading a widget's state, both as values and as one line
 * of text. The fixture builds a button with a half-filled image and puts its text on a child
 * object, which shows that a query covers only the object it is given. Clicks are counted by a
 * listener added in SetUp, so a test can tell a real press from a refused one.
 */
#include "engine/ui/widget_queries.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "ui_fixture.hpp"

namespace ui_test {
namespace {

namespace ui = engine::ui;

class WidgetQueriesTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto* rt = element("Next", {200, 100});
    next = &rt->game_object();
    next->add_component<ui::Image>()->set_fill_amount(0.5f);
    button = next->add_component<ui::Button>();
    button->on_click.add([this] { ++clicks; });
    label = element("Label", {200, 100}, next)->game_object().add_component<ui::Text>();
    // The quotes and the line break are there to show that the description escapes them and stays
    // on one line.
    label->text = "Next \"level\"\nnow";
  }

  engine::GameObject* next = nullptr;
  ui::Button* button = nullptr;
  ui::Text* label = nullptr;
  int clicks = 0;
};

TEST_F(WidgetQueriesTest, PressReportsWhyAButtonCouldNotBePressed) {
  struct Case {
    const char* what;
    std::function<engine::GameObject*()> object;
    ui::PressResult result;
  };
  // The order matters, because the changes add up on the same button. Once hidden, it is still
  // under the group that is not interactable, yet Inactive is expected, so that reason takes
  // precedence. The label has no button of its own, and the one on its parent does not count.
  const std::vector<Case> cases = {
      {"a path that found nothing", [] { return nullptr; }, ui::PressResult::Missing},
      {"a label, not a button", [&] { return &label->game_object(); }, ui::PressResult::NoButton},
      {"under a group that is not interactable",
       [&] {
         next->add_component<ui::CanvasGroup>()->interactable = false;
         return next;
       },
       ui::PressResult::NotPressable},
      {"hidden",
       [&] {
         next->set_active(false);
         return next;
       },
       ui::PressResult::Inactive},
      {"about to be destroyed",
       [&] {
         // No frame runs before the press, so the object is only marked for removal, and that
         // alone must make it count as missing.
         engine.destroy(next);
         return next;
       },
       ui::PressResult::Missing},
  };
  std::vector<std::string> heard;
  button->on_pointer_down.add([&] { heard.push_back("down"); });
  button->on_pointer_up.add([&] { heard.push_back("up"); });
  button->on_click.add([&] { heard.push_back("click"); });
  EXPECT_EQ(ui::press_button(next), ui::PressResult::Pressed);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click"}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Calling object() makes the case's change just before the press, not when the table is built.
    EXPECT_EQ(ui::press_button(c.object()), c.result);
    EXPECT_FALSE(ui::describe(c.result).empty());
  }
  // The count is still 1 from the successful press, so none of the refused ones reached the
  // listeners.
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetQueriesTest, ReadingsAndTheirOneLineDescription) {
  const ui::WidgetReadings r = ui::read_widgets(*next);
  // The text belongs to the child label, so the button object itself reports none.
  EXPECT_FALSE(r.text.has_value());
  EXPECT_EQ(r.fill_amount, 0.5f);
  EXPECT_EQ(r.pressable, true);
  ASSERT_TRUE(r.screen_rect.has_value());
  // Centred on the screen at (540, 960), a 200 × 100 element starts at (440, 910).
  EXPECT_TRUE(near_rect(*r.screen_rect, {440, 910, 200, 100}));
  EXPECT_EQ(ui::describe_widgets(*next), "fill=0.5 pressable=true rect=[440,910,200,100]");
  EXPECT_EQ(ui::describe_widgets(label->game_object()),
            R"(text="Next \"level\"\nnow" rect=[440,910,200,100])");

  button->interactable = false;
  EXPECT_EQ(ui::read_widgets(*next).pressable, false);
  // Plain objects and hidden elements have nothing to say (hidden ones have no place on screen).
  EXPECT_EQ(ui::describe_widgets(*engine.create("Plain")), "");
  next->set_active(false);
  // Hiding drops only the rectangle; the fill is still reported, and pressable was already false.
  EXPECT_EQ(ui::describe_widgets(*next), "fill=0.5 pressable=false");
}

}  // namespace
}  // namespace ui_test
