// The compass and the magnifier on a level: spending, pointing, running out and the button rules.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/world/camera.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/env_object_to_find.hpp"
#include "tests/game/powerups/power_up_fixture.hpp"

namespace game_test {
namespace {

// Plays the fixture level with chosen numbers of compasses and magnifiers, then uses them through
// the buttons or by direct calls. Each test begins with play_with where it needs a level, since
// the compass, panel and level objects are reached through it. What a use costs is read from the
// store, and what it shows from the scene. Direct calls to the start methods matter where a button
// is blocked, because they test the rule inside the method and not just the button's state.
class CompassTest : public PowerUpTest {
 protected:
  // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
  void press(const engine::Ref<engine::ui::Button>& button) { ASSERT_TRUE(button && button->press()); }
  bool both_pressable() { return pressable(compass().CompassBtn) && pressable(compass().MagnifBtn); }
  bool neither_pressable() { return !pressable(compass().CompassBtn) && !pressable(compass().MagnifBtn); }
  // The direction from the arrow to its target on screen, in the arrow's rotation convention.
  float screen_direction_to_target() {
    auto* camera = level().Cam->camera();
    const engine::Vec2 target = camera->world_to_screen(compass().targetObject->transform().position());
    const engine::Vec2 arrow = compass().compassImage->rect_transform()->world_position();
    // atan2 measures from the right-hand axis, while the arrow points up at rotation zero, hence
    // the 90 degrees taken off. A target straight above gives 90 - 90 = 0, one to the right 0 - 90
    // = -90.
    return std::atan2(target.y - arrow.y, target.x - arrow.x) * 180.f / 3.14159265f - 90.f;
  }
  float arrow_rotation() { return compass().compassImage->transform().local_euler.z; }
  // Compares directions and not numbers, since the same direction can be written a full turn
  // apart. For 179 and -179 the difference is 358, and the smaller of 358 and 2 is the real gap.
  static float angle_gap(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.f);
    return std::min(d, 360.f - d);
  }
};

TEST_F(CompassTest, ACompassSpendsOnePointsForThirtySecondsAndFadesOutOverOne) {
  play_with(3, 1);
  press(compass().CompassBtn);
  EXPECT_EQ(store().get_int("COMPASS"), 2);
  // The spent compass is already saved, without waiting for the end of the run.
  EXPECT_FALSE(store().has_unsaved_changes());
  EXPECT_EQ(compass().Notif_Cmps_Count_Gp_Txt->text, "2");
  EXPECT_TRUE(shown(&compass().compassImage->game_object()));
  EXPECT_TRUE(shown(compass().compassTutorialHand));
  EXPECT_TRUE(shown(compass().TextBG));
  EXPECT_EQ(compass().compassCountDown->text, "30");
  EXPECT_TRUE(neither_pressable());
  EXPECT_TRUE(logged("DailyRewardManager.Use_Compass"));

  run(29.9);
  EXPECT_TRUE(compass().timerRunning);
  // With 0.1 s left the text shows whole seconds rounded down, so it reads 0 while the compass
  // still runs.
  EXPECT_EQ(compass().compassCountDown->text, "0");
  EXPECT_NEAR(compass().timerFillImage->fill_amount(), 0.1f / 30, 0.002f);
  // Now 30.5 s have passed: the time is up and the one-second fade is half done, so the alpha is
  // near 0.5.
  run(0.6);
  EXPECT_FALSE(compass().timerRunning);
  EXPECT_TRUE(compass().fading());
  EXPECT_NEAR(compass().compassImage->color.a, 0.5f, 0.1f);
  EXPECT_TRUE(neither_pressable()) << "the buttons wait for the fade";
  run(0.55);
  EXPECT_FALSE(compass().fading());
  EXPECT_FALSE(shown(&compass().compassImage->game_object()));
  EXPECT_FALSE(shown(compass().compassTutorialHand));
  EXPECT_FALSE(shown(compass().TextBG));
  EXPECT_TRUE(both_pressable());
  // Running out costs nothing more; the one compass was paid for at the press.
  EXPECT_EQ(store().get_int("COMPASS"), 2);
}

TEST_F(CompassTest, TheArrowTurnsEveryFrameTowardsItsTargetOnScreenAndTheHandSitsOnIt) {
  play_with(1, 0);
  press(compass().CompassBtn);
  engine::GameObject* target = compass().targetObject.get();
  ASSERT_NE(target, nullptr);
  EXPECT_FALSE(target->get_component<Env_ObjectToFind>()->IsTaken);
  // No frame has passed since the press, so the arrow must already be aimed when it appears.
  EXPECT_LT(angle_gap(arrow_rotation(), screen_direction_to_target()), 2.f);
  for (engine::Vec2 view : {engine::Vec2{-12, 10}, engine::Vec2{12, 40}, engine::Vec2{0, 26}}) {
    level().Cam->look_at(view);
    // The camera move changes where the target lies on screen, and the arrow catches up with it in
    // this step.
    engine.step(frame);
    EXPECT_LT(angle_gap(arrow_rotation(), screen_direction_to_target()), 2.f) << view.x << "," << view.y;
    const engine::Vec3 hand = compass().compassTutorialHand->transform().position();
    EXPECT_NEAR(hand.x, target->transform().position().x, 1e-3);
    EXPECT_NEAR(hand.y, target->transform().position().y, 1e-3);
  }
}

TEST_F(CompassTest, TheArrowPointsUpAtRotationZero) {
  struct Case {
    engine::Vec2 target;
    float rotation;
  };
  for (const Case& c :
       {Case{{0, 5}, 0}, Case{{5, 0}, -90}, Case{{-5, 0}, 90}, Case{{0, -5}, -180}, Case{{5, 5}, -45}}) {
    EXPECT_NEAR(compass_arrow_rotation({0, 0}, c.target), c.rotation, 1e-3)
        << c.target.x << "," << c.target.y;
    // Moving both points by the same offset must change nothing, as only their difference counts.
    EXPECT_NEAR(compass_arrow_rotation({100, 200}, c.target + engine::Vec2{100, 200}), c.rotation, 1e-3);
  }
}

TEST_F(CompassTest, AFoundTargetIsReplacedOnTheNextFrameByAnItemStillToFind) {
  play_with(1, 0);
  press(compass().CompassBtn);
  engine::GameObject* first = compass().targetObject.get();
  // After the tap the old pointer is only compared by address and not read again.
  tap(first);
  engine.step(frame);
  engine::GameObject* next = compass().targetObject.get();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, first);
  EXPECT_TRUE(next->active_in_hierarchy());
  EXPECT_FALSE(next->get_component<Env_ObjectToFind>()->IsTaken);
  EXPECT_TRUE(logged(" find next Hint"));
}

TEST_F(CompassTest, TheMagnifierCirclesAnItemAndTheButtonsComeBackWhenItIsFound) {
  play_with(0, 2);
  press(compass().MagnifBtn);
  EXPECT_EQ(store().get_int("MAGNIFIER"), 1);
  engine::GameObject* target = level().MagnifObj.get();
  ASSERT_NE(target, nullptr);
  engine::GameObject* circle = holder().MagnifyingCircle.get();
  ASSERT_NE(circle, nullptr);
  EXPECT_TRUE(circle->active_self());
  EXPECT_EQ(circle->transform().position().x, target->transform().position().x);
  EXPECT_TRUE(neither_pressable());
  run(10);
  EXPECT_TRUE(neither_pressable()) << "the magnifier has no time limit";
  tap(target);
  // The circle and the buttons are checked without a step, so the find itself has to reset them.
  EXPECT_FALSE(circle->active_self());
  EXPECT_TRUE(both_pressable());
}

TEST_F(CompassTest, WithNoneOwnedAPressOpensThatPowerUpsPageAndStopsTheGameClock) {
  play_with(0, 0);
  EXPECT_FALSE(shown(compass().Notif_Cmps_Count_Gp_BG));
  EXPECT_TRUE(shown(compass().CompPlusBtn));
  EXPECT_TRUE(shown(compass().MagnifPlusBtn));
  struct Case {
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::GameObject> page, other;
  };
  // Both pages go through the same steps. Closing the panel at the end puts the clock back to 1,
  // so the second case starts from a running game.
  for (const Case& c : {Case{compass().CompassBtn, panel().CompassMain, panel().MagnifierMain},
                        Case{compass().MagnifBtn, panel().MagnifierMain, panel().CompassMain}}) {
    press(c.button);
    EXPECT_TRUE(shown(panel().MainCanvasGO));
    EXPECT_TRUE(shown(c.page));
    EXPECT_FALSE(shown(c.other));
    EXPECT_FALSE(shown(panel().TimerMain));
    EXPECT_EQ(engine.time().time_scale(), 0);
    panel().closeMainPanel();
    EXPECT_FALSE(shown(panel().MainCanvasGO));
    EXPECT_EQ(engine.time().time_scale(), 1);
  }
  // Opening a page must not start a power-up as well.
  EXPECT_FALSE(compass().timerRunning);
  EXPECT_EQ(level().MagnifObj.get(), nullptr);
}

TEST_F(CompassTest, DamagedOrHugeStoredCountsAreShownAndSpentWithoutGoingBelowNothing) {
  struct Case {
    int stored;
    const char* badge;
    bool badge_shown;
    int after_press;
  };
  play_with(0, 0);
  for (const Case& c :
       {Case{-5, "0", false, -5}, Case{150, "99+", true, 149}, Case{INT_MAX, "99+", true, INT_MAX - 1}}) {
    store().set_int("COMPASS", c.stored);
    // The store was written directly, so the badge has to be refreshed by hand before it is read.
    compass().SetGPPowerNotifs();
    EXPECT_EQ(compass().Notif_Cmps_Count_Gp_Txt->text, c.badge) << c.stored;
    EXPECT_EQ(shown(compass().Notif_Cmps_Count_Gp_BG), c.badge_shown) << c.stored;
    EXPECT_EQ(shown(compass().CompPlusBtn), !c.badge_shown) << c.stored;
    // At -5 nothing is spent and the stored value stays as it is; at 150 the count drops to 149
    // although the badge shows only 99+.
    compass().StartCompass();
    EXPECT_EQ(store().get_int("COMPASS"), c.after_press) << c.stored;
    EXPECT_EQ(compass().timerRunning, c.badge_shown) << "a damaged count opens the panel instead";
    // A case either started the compass or opened the panel. Undoing both leaves the next case a
    // clean start.
    compass().StopCompass();
    panel().closeMainPanel();
  }
  // One more than INT_MAX would overflow an int, so the grant has to stop at that ceiling.
  store().set_int("MAGNIFIER", INT_MAX);
  TimerCompass::OnRewScucessMagnif();
  EXPECT_EQ(store().get_int("MAGNIFIER"), INT_MAX) << "a grant never wraps around";
}

TEST_F(CompassTest, APowerUpDoesNothingWhileTheOtherRunsDuringACameraFlightOrWithNothingToFind) {
  play_with(2, 2);
  press(compass().CompassBtn);
  // The button is blocked while the compass runs, so the method is called directly to test its own
  // check.
  compass().StartMagnifier();
  EXPECT_EQ(store().get_int("MAGNIFIER"), 2);
  EXPECT_EQ(level().MagnifObj.get(), nullptr);
  // A second start during the run must not spend again: the count stays at the 1 left by the
  // press.
  compass().StartCompass();
  EXPECT_EQ(store().get_int("COMPASS"), 1);
  compass().StopCompass();

  level().TouchInput->set_enabled(false);  // as while the camera flies to a new area
  compass().StartMagnifier();
  EXPECT_EQ(store().get_int("MAGNIFIER"), 2);
  EXPECT_TRUE(both_pressable());
  // Touch input goes back on so that the empty list is the only reason left for the next refusals.
  level().TouchInput->set_enabled(true);

  level().activeHiddenObjectList.clear();
  compass().StartCompass();
  compass().StartMagnifier();
  EXPECT_EQ(store().get_int("COMPASS"), 1);
  EXPECT_EQ(store().get_int("MAGNIFIER"), 2);
  EXPECT_FALSE(compass().timerRunning);
  EXPECT_TRUE(both_pressable());
}

TEST_F(CompassTest, LeavingTheLevelEndsTheCompassAndFreesTheButtons) {
  play_with(2, 0);
  press(compass().CompassBtn);
  bar().BackToHome();
  EXPECT_FALSE(compass().timerRunning);
  EXPECT_FALSE(shown(&compass().compassImage->game_object()));
  EXPECT_FALSE(shown(compass().compassTutorialHand));
  // The buttons are hidden away from a level, so their interactable flags are read instead of
  // pressable, which needs them on screen.
  EXPECT_TRUE(compass().CompassBtn->interactable && compass().MagnifBtn->interactable)
      << "pressable again once a level shows them";
  run(1);  // the removed level's items are gone; the compass does not look for them
  EXPECT_EQ(compass().targetObject.get(), nullptr);
}

}  // namespace
}  // namespace game_test
