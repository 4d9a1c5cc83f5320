// The home screen's lower bar, chest slots, store and events panel keep their pieces on the
// screen, from a tall phone's narrow canvas to a tablet's wide one, and the bar's strip spans
// the whole width.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.hpp"
#include "game/modes/main_menu_script.hpp"
#include "tests/game/support/game_fixture.hpp"
#include "tests/game/support/screen_rects.hpp"

namespace game_test {
namespace {

class HomePanelsFitTest : public GameTest {};

TEST_F(HomePanelsFitTest, TabsSlotsAndRewardsStayOnScreenAtEveryShape) {
  struct Shape {
    int width, height;
  };
  // Stored before the first load, so the value is already in place when load_game_play runs for
  // each shape.
  store().set_int("TutorialPlayed", 1);
  // Width over height runs from 0.45 (1080x2400) through 0.5625 (1080x1920) to 0.75 (1200x1600).
  for (const Shape shape : {Shape{1080, 1920}, Shape{1080, 2400}, Shape{1200, 1600}}) {
    // The size is set before the scene is loaded, so each pass loads it at the shape it measures.
    engine.screen().set_size(shape.width, shape.height);
    const engine::Rect screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
    load_game_play();
    // A missing object gives an empty rectangle so that the remaining checks still run. The EXPECT
    // in here is what reports the missing path, since an empty rectangle need not fail the check
    // that follows.
    const auto rect = [&](const std::string& path) {
      engine::GameObject* object = engine.find_path(path);
      EXPECT_TRUE(object) << path;
      return object ? engine::ui::rect_of(object)->world_rect() : engine::Rect{};
    };
    const engine::Rect bar = rect("GamePlay/Canvas/lowerBar_Buttons");
    EXPECT_NEAR(bar.x, 0, 0.5f) << shape.width << "x" << shape.height;
    EXPECT_NEAR(bar.w, screen.w, 0.5f) << shape.width << "x" << shape.height;
    for (const char* tab : {"shopButton", "homeButton", "challengeModeButton", "eventsButton"})
      EXPECT_TRUE(inside(rect(std::string("*/lowerBar_Buttons/") + tab), screen)) << tab << " " << shape.height;
    for (int id = 3; id <= 6; ++id)
      EXPECT_TRUE(inside(rect("*/ChestSlots/Slot" + std::to_string(id)), screen)) << id << " " << shape.height;
    mainMenuScript::instance->openStore();
    step_frames(2);
    // Slots sit two to a row: slot / 2 gives rows 0, 0, 1, 1, so slot 3 is looked up as
    // SlotRow1/Slots/Slot3.
    for (int slot = 0; slot < 4; ++slot)
      EXPECT_TRUE(inside(rect("*/SlotRow" + std::to_string(slot / 2) + "/Slots/Slot" + std::to_string(slot)), screen)) << slot << " " << shape.height;
    EXPECT_TRUE(inside(rect("*/Foot/Line/Timer"), screen)) << shape.height;
    mainMenuScript::instance->openEventPanel();
    step_frames(2);
    EXPECT_TRUE(inside(rect("*/EventPanel/Card"), screen)) << shape.height;
  }
}

}  // namespace
}  // namespace game_test
