// On a phone with a notch and a gesture bar, the level screen and its headers keep clear of both.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.hpp"
#include "game/play/ui_manager.hpp"
#include "tests/game/support/game_fixture.hpp"
#include "tests/game/support/screen_rects.hpp"

namespace game_test {
namespace {

class NotchedPhoneTest : public GameTest {};

TEST_F(NotchedPhoneTest, TheLevelScreenAndItsHeadersStayInsideTheSafeArea) {
  // 1080 × 2400 with 120 pixels of notch at the top and 60 of gesture bar at the bottom.
  engine.screen().set_size(1080, 2400);
  const engine::Rect safe{0, 60, 1080, 2220};
  engine.screen().set_safe_area(safe);
  play_cutie_pie();
  run(1.1);  // the headers have slid in
  auto rect_of = [](engine::GameObject* o) { return engine::ui::rect_of(o)->world_rect(); };
  const engine::Rect screen = rect_of(bar().game_object().find("LevelScreen"));
  EXPECT_TRUE(inside(screen, safe));
  EXPECT_NEAR(screen.y + screen.h, safe.y + safe.h, 0.5f);  // and fills it
  EXPECT_NEAR(screen.y, safe.y, 0.5f);
  auto& headers = *UIManager::instance;
  EXPECT_TRUE(inside(headers.CoinTextParent->world_rect(), safe));
  EXPECT_TRUE(inside(headers.GamePlayLevelNumberParent->world_rect(), safe));
  const engine::Rect strip = rect_of(&bar().scrollRect->game_object());
  // The strip runs past the screen's sides by design; it sits above the gesture bar.
  EXPECT_GE(strip.y, safe.y - 0.5f);
}

}  // namespace
}  // namespace game_test
