// A challenge level from its button to its end: the special loading road, the countdown and the
// out-of-time panel, giving up, and the level files that are not there.
#include <gtest/gtest.h>

#include "engine/ui/scroll_rect.hpp"
#include "tests/game/modes/challenge_fixture.hpp"

namespace game_test {
namespace {

// Plays challenge levels through the real buttons and steps time by hand to check what happens at
// each moment. A test opens the home screen, starts a level with play_special or play_hard, then
// forces the countdown's end or leaves the level. The handlers of both modes hear the same timer
// event, so several tests check that only the mode in play reacts. Stored counts are written
// before open_home, because they decide which level buttons can be pressed.
class ChallengePlayTest : public ChallengeTest {
 protected:
  bool fail_panel(ChallengeLevelManager& mode) { return mode.FailPanel && mode.FailPanel->active_self(); }
  bool on_page(const engine::Ref<engine::GameObject>& page) { return page && page->active_self(); }
};

TEST_F(ChallengePlayTest, TheSpecialRoadWaitsASecondAsksForAnAdBreakWaitsFourMoreAndBriefsTwoSecondsLater) {
  open_home();
  open_challenge_screen();
  set_mark();
  press(button(special_panel, 0));
  EXPECT_TRUE(shown("*/LoadingPanel"));
  EXPECT_EQ(GameManager::instance->gamemode, GameMode::CH_Special);
  // The runs straddle the steps of the road. The ad break is still unasked at 0.95 s and asked by
  // 1.05 s. The level is still unloaded at 4.9 s and logged by 5.05 s. The brief is hidden just
  // before 7 s and shown just after, which is why play_special waits 7.1 s.
  run(0.95);
  EXPECT_FALSE(logged("Interstitial asked at AdBreak (Gameplay)"));
  run(0.1);
  EXPECT_TRUE(logged("Interstitial asked at AdBreak (Gameplay)"));
  run(3.85);
  EXPECT_FALSE(logged("level num 0"));
  EXPECT_EQ(special().CurrentLevel.get(), nullptr);
  run(0.15);
  EXPECT_TRUE(logged("level num 0"));
  step_frames(2);
  EXPECT_NE(special().CurrentLevel.get(), nullptr);
  run(1.9);
  EXPECT_FALSE(shown("*/Ch_SpInfoPanel"));
  run(0.1);
  ASSERT_TRUE(shown("*/Ch_SpInfoPanel"));
  EXPECT_EQ(at("*/Ch_SpInfoPanel/Card/Title")->get_component<engine::ui::Text>()->text, "Cutie Pie");
  EXPECT_EQ(at("*/Ch_SpInfoPanel/Card/Message")->get_component<engine::ui::Text>()->text, "Two finds in time.");
  EXPECT_FALSE(shown("*/TimeBar")) << "no countdown before the start";

  press("*/Ch_SpInfoPanel/Card/StartButton");
  step_frames(1);
  EXPECT_TRUE(logged("SpecialMode"));
  EXPECT_TRUE(shown("*/TimeBar"));
  EXPECT_FALSE(shown("*/Ch_SpInfoPanel"));
  EXPECT_TRUE(timer().timerRunning);
  EXPECT_FLOAT_EQ(timer().timerDuration, 20);
  EXPECT_FALSE(bar().scrollRect->game_object().active_self()) << "a special level plays without the item bar";
}

TEST_F(ChallengePlayTest, OutOfTimeTheOfferThenTheVideoPageAndAWatchedVideoPutsBackExactlyTheRewardedTime) {
  // A count of 2 opens buttons 0 and 1, so level 1 with its 30 s can be pressed.
  store().set_int("Ch_Sp_MaxPlayed", 2);
  open_home();
  play_special(1);
  // Only the remaining time is shortened, the duration stays at 30. After 0.05 s about half of it
  // is left, and the next 0.1 s carries the countdown past zero.
  timer().timerRemaining = 0.1f;
  run(0.05);
  EXPECT_FALSE(fail_panel(special()));
  set_mark();
  run(0.1);
  ASSERT_TRUE(fail_panel(special()));
  EXPECT_TRUE(on_page(special().TimeOfferFrame));
  EXPECT_FALSE(on_page(special().PlayVideoFrame));
  EXPECT_TRUE(logged("timecompleted"));

  special().ProceedToPlayRewBtnClicked();
  EXPECT_FALSE(on_page(special().TimeOfferFrame));
  EXPECT_TRUE(on_page(special().PlayVideoFrame));

  // A video closed early: the video page stays and the clock stays stopped.
  special().PlayRewBtnClicked();
  step_frames(2);
  ASSERT_TRUE(ad_showing());
  close_ad();
  run(1);
  EXPECT_TRUE(on_page(special().PlayVideoFrame));
  EXPECT_FALSE(timer().timerRunning);

  special().PlayRewBtnClicked();
  step_frames(2);
  ASSERT_TRUE(ad_showing());
  finish_ad();
  step_frames(3);
  EXPECT_FALSE(fail_panel(special()));
  EXPECT_TRUE(timer().timerRunning);
  // Three frames were stepped after the video finished, but only two of them have been taken off
  // the rewarded time. The tolerance covers float rounding.
  EXPECT_NEAR(timer().timerRemaining, special().rewardedTime - 2 * frame, 1e-4) << "replaced, not added";
  EXPECT_FLOAT_EQ(timer().timerDuration, 30) << "the bar keeps the level's full length";
  EXPECT_TRUE(logged("DailyRewardManager.Watch_RewardedAds"));
}

TEST_F(ChallengePlayTest, ACountdownEndAfterThePlayerLeftOrInAnotherModeChangesNothing) {
  open_home();
  play_special(0);
  // The other mode's handler hears the same event and leaves it alone.
  run_out_of_time();
  EXPECT_TRUE(fail_panel(special()));
  EXPECT_FALSE(fail_panel(hard()));
  // Giving up closes the fail panel and returns to the challenge screen, from where play_special
  // can press the level button again.
  special().MissOutBtn();

  play_special(0);
  bar().BackToHome();
  step_frames(2);
  set_mark();
  // The end is delivered twice, once through the event and once by calling the handler directly.
  // The handler therefore has to ignore it by itself and cannot rely on having been removed as a
  // listener.
  timer().OnTimerEnded.invoke();
  special().OnTimeCompleted();
  step_frames(1);
  EXPECT_FALSE(fail_panel(special()));
  EXPECT_FALSE(logged("timecompleted"));
}

TEST_F(ChallengePlayTest, StartingLevelAfterLevelKeepsOneListenerForTheCountdownsEnd) {
  open_home();
  for (int i = 0; i < 3; ++i) {
    play_special(0);
    bar().BackToHome();
    step_frames(1);
  }
  // This is the fourth start. If each start added a listener without dropping the earlier one, the
  // single end below would log the line four times.
  play_special(0);
  set_mark();
  run_out_of_time();
  EXPECT_EQ(lines_with("timecompleted"), 1);
}

TEST_F(ChallengePlayTest, GivingUpGoesBackToTheModesTabWithItsAdBreakAndFailureAndKeepsTheCount) {
  struct Case {
    bool special;
    const char* interstitial;
    const char* event;
    const char* tab;
  };
  open_home();
  // The event names count levels from 1, so level 0 reports as LVL1. The two modes also ask for
  // their ad break at different places.
  for (const Case& c : {Case{true, "Interstitial asked at AdBreak (Special_LevelFail)", "CHSP_LVL1_F", "*/ChallengeScreen/Ch_SpecialPanel"},
                        Case{false, "Interstitial asked at LevelComplete (LevelComplete)", "CHHR_LVL1_F", "*/ChallengeScreen/Ch_HardPanel"}}) {
    SCOPED_TRACE(c.event);
    // The cast gives both branches the base class as their common type. Without it the conditional
    // would mix two unrelated derived classes and not compile.
    ChallengeLevelManager& mode = c.special ? static_cast<ChallengeLevelManager&>(special()) : hard();
    c.special ? play_special(0) : play_hard(0);
    // A hard level runs out only on a countdown the time power-up started.
    if (!c.special) {
      store().set_int("TIMER", 1);
      timer().AddTimer();
    }
    run_out_of_time();
    ASSERT_TRUE(fail_panel(mode));
    set_mark();
    mode.MissOutBtn();
    step_frames(2);
    EXPECT_TRUE(logged(c.interstitial));
    EXPECT_TRUE(event_sent(c.event));
    EXPECT_FALSE(fail_panel(mode));
    EXPECT_TRUE(on_page(mode.TimeOfferFrame)) << "the panel starts on its offer next time";
    EXPECT_TRUE(shown(c.tab));
    EXPECT_TRUE(shown("GamePlay/Canvas/lowerBar_Buttons"));
    EXPECT_EQ(mode.LevelParent.get(), nullptr);
    // The count is still the 1 of a fresh store, so a lost level opens nothing in either mode.
    EXPECT_EQ(store().get_int(c.special ? "Ch_Sp_MaxPlayed" : "Ch_Hard_MaxPlayed"), 1);
  }
}

TEST_F(ChallengePlayTest, AMissingLevelFileSaysSoOnceAndLeavesThePlayerOnTheChallengeScreen) {
  store().set_int("Ch_Sp_MaxPlayed", 3);
  store().set_int("Ch_Hard_MaxPlayed", 2);
  open_home();
  open_challenge_screen();
  set_mark();
  press(button(special_panel, 2));
  // Eight seconds reach past the 7 s at which a special brief would appear, so its absence is
  // final and not just early. The 2 s for the hard level below do the same for its shorter road of
  // about 1.1 s.
  run(8);
  EXPECT_EQ(lines_with("special_gone"), 1);
  EXPECT_TRUE(shown("*/ChallengeScreen/Ch_SpecialPanel"));
  EXPECT_FALSE(shown("*/Ch_SpInfoPanel"));
  EXPECT_FALSE(shown("*/LoadingPanel"));
  EXPECT_TRUE(GameManager::instance->IsMainMenuState());

  press("*/ChallengeScreen/Ch_UperbtnHrd");
  // A new mark keeps the special level's lines out of the count for the hard one.
  set_mark();
  press(button(hard_panel, 1));
  run(2);
  EXPECT_EQ(lines_with("hard_gone"), 1);
  EXPECT_TRUE(shown("*/ChallengeScreen/Ch_HardPanel"));
  EXPECT_FALSE(shown("*/Ch_SpInfoPanel"));
  // The help the hard level held back is there again for the next level.
  EXPECT_TRUE(bar().HomeBtnInGP->game_object().active_self());
  EXPECT_TRUE(bar().MagnifyBtn->get_component<engine::ui::Button>()->interactable);
}

}  // namespace
}  // namespace game_test
