// What the level screen's cards leave free: the scene stays tappable around the appreciation
// popup, and the find card never hides the counter or leaves the screen.
#include <gtest/gtest.h>

#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/vfx/info_image.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace game_test {
namespace {

namespace ui = engine::ui;
using engine::Rect;
using engine::Vec2;

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// x 100 and another starting at x 100 give false.
bool overlap(Rect a, Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class LevelScreenLookTest : public GameTest {
 protected:
  Rect rect_at(const char* path) { return ui::rect_of(engine.find_path(path))->world_rect(); }
  const Rect screen{0, 0, 1080, 1920};
};

TEST_F(LevelScreenLookTest, TheAppreciationPopupLeavesTheMiddleOfTheSceneToTaps) {
  play_cutie_pie();
  bar().Appericiatepanel->set_active(true);
  // One frame runs after the popup is switched on, so its rectangle and the tap checks reflect the
  // engine's update.
  engine.step(frame);
  const Rect popup = ui::rect_of(bar().Appericiatepanel.get())->world_rect();
  auto& pointers = engine.service<ui::EventSystem>();
  EXPECT_FALSE(pointers.over_interface(screen.center())) << "a tap in the middle reaches the scene";
  // y grows upwards, so popup.y is the lower edge and this point lies 20 pixels under it.
  EXPECT_FALSE(pointers.over_interface({screen.center().x, popup.y - 20})) << "and just below the popup";
  // A tenth of the 1080x1920 screen is 207,360 square pixels.
  EXPECT_LT(popup.w * popup.h, screen.w * screen.h / 10) << "compact";
  EXPECT_GT(popup.y, screen.center().y) << "in the upper half";
  EXPECT_FALSE(overlap(popup, rect_at("*/LevelScreen/Counter")));
  EXPECT_FALSE(overlap(popup, rect_at("*/CoinTextParent")));
}

TEST_F(LevelScreenLookTest, TheFindCardStaysWholeOnTheScreenAndClearOfTheCounterWhereverTheTapWas) {
  play_cutie_pie();
  InfoImage& card = *bar().infoImg.at(0);
  auto* rect = ui::rect_of(&card.game_object());
  const Rect counter = rect_at("*/LevelScreen/Counter");
  // The taps cover the centre, both sides (x 10 and 1075), the lower part (y 320 and 150) and the
  // top edge (y 1915).
  for (Vec2 tap : {Vec2{540, 960}, Vec2{10, 900}, Vec2{1075, 1200}, Vec2{540, 320}, Vec2{30, 150}, Vec2{540, 1915}}) {
    rect->set_world_position(tap);
    // Nothing in this loop switches the card off again, so the later taps also try a card that may
    // already be showing when it is moved.
    card.game_object().set_active(true);
    engine.step(frame);
    const Rect shown = rect->world_rect();
    EXPECT_GE(shown.x, screen.x) << tap.x << "," << tap.y;
    EXPECT_LE(shown.x + shown.w, screen.w) << tap.x << "," << tap.y;
    EXPECT_LE(shown.y + shown.h, screen.h) << tap.x << "," << tap.y;
    EXPECT_FALSE(overlap(shown, counter)) << tap.x << "," << tap.y;
    // This is stricter than not overlapping: the card must be wholly above the counter, not beside
    // or under it. It also stands in for a check against the screen's bottom edge.
    EXPECT_GT(shown.y, counter.y + counter.h) << tap.x << "," << tap.y;
  }
}

}  // namespace
}  // namespace game_test
