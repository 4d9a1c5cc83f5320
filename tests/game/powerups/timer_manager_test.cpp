// The level countdown of the timed levels and the time power-up that extends it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/game/powerups/power_up_fixture.hpp"

namespace game_test {
namespace {

// Starts a countdown on the level's own time bar and checks the text, the bar, the end event and
// the time power-up. Most tests call start, which loads the level before it looks up the bar and
// text, since those exist only inside it. To reach a late moment quickly, tests write the
// remaining time directly and step a frame, and the timer redraws from that value. The colour and
// text rules are also tested alone as plain functions.
class TimerManagerTest : public PowerUpTest {
 protected:
  void start(float seconds) {
    play_with(0, 0);
    fill = engine.find_path("*/TimeBar/Track/Fill")->get_component<engine::ui::Image>();
    text = engine.find_path("*/TimeBar/Text")->get_component<engine::ui::Text>();
    timer().StartTimer(seconds, fill, text);
  }
  TimerManager& timer() { return *TimerManager::instance; }
  static void expect_colour(engine::Color found, engine::Color wanted) {
    EXPECT_NEAR(found.r, wanted.r, 0.01f);
    EXPECT_NEAR(found.g, wanted.g, 0.01f);
    EXPECT_NEAR(found.b, wanted.b, 0.01f);
    EXPECT_EQ(found.a, 1.f);
  }
  engine::ui::Image* fill = nullptr;
  engine::ui::Text* text = nullptr;
};

TEST_F(TimerManagerTest, TheTextShowsMinutesAndSecondsFromAMinuteOnAndTwoDigitsBelow) {
  struct Case {
    float left;
    const char* text;
  };
  // Fractions are cut off, not rounded: 59.99 gives 59, and exactly 60 already switches to
  // minutes.
  for (const Case& c : {Case{75, "01:15"}, Case{60, "01:00"}, Case{59.99f, "59"}, Case{9.5f, "09"},
                        Case{0.4f, "00"}, Case{600, "10:00"}})
    EXPECT_EQ(countdown_text(c.left), c.text) << c.left;

  start(75);
  EXPECT_EQ(text->text, "00:75") << "the start writes the total; the first update rewrites it";
  engine.step(frame);
  // One frame takes 75 s to about 74.98 s, which is cut to 1 minute 14.
  EXPECT_EQ(text->text, "01:14");
  timer().timerRemaining = 60.01f;  // a quarter of a minute later
  engine.step(frame);
  EXPECT_EQ(text->text, "59");
}

TEST_F(TimerManagerTest, TheBarTurnsFromGreenThroughYellowToRed) {
  const engine::Color yellow{1, 235.f / 255, 4.f / 255, 1};
  expect_colour(countdown_colour(1), {0, 1, 0, 1});
  expect_colour(countdown_colour(0.5f), yellow);
  // Halfway between yellow at 0.5 and green at 1, each channel is the mean of the two: red is (1 +
  // 0) / 2 = 0.5.
  expect_colour(countdown_colour(0.75f), {0.5f, (1 + 235.f / 255) / 2, 2.f / 255, 1});
  expect_colour(countdown_colour(0.25f), {1, 117.5f / 255, 2.f / 255, 1});
  expect_colour(countdown_colour(0), {1, 0, 0, 1});
  // A fraction below zero is held at red and doesn't run on past the end of the scale.
  expect_colour(countdown_colour(-1), {1, 0, 0, 1});

  start(40);
  // The extra frame is used up by the step, which leaves 20 of 40 s and a half-full bar.
  timer().timerRemaining = 20 + static_cast<float>(frame);
  engine.step(frame);
  EXPECT_NEAR(fill->fill_amount(), 0.5f, 0.01f);
  expect_colour(fill->color, countdown_colour(fill->fill_amount()));
}

TEST_F(TimerManagerTest, ATimePowerUpAddsItsSecondsAndFillsTheBarGreen) {
  start(60);
  store().set_int("TIMER", 2);
  timer().PwrUpTime_Add = 30;
  timer().timerRemaining = 10;
  timer().AddTimer();
  // 10 s left plus 30 s added. The bar still shows full, although 40 s is only two thirds of the
  // 60 s it started with.
  EXPECT_FLOAT_EQ(timer().timerRemaining, 40);
  EXPECT_FLOAT_EQ(fill->fill_amount(), 1);
  expect_colour(fill->color, {0, 1, 0, 1});
  EXPECT_EQ(store().get_int("TIMER"), 1);
  EXPECT_FALSE(store().has_unsaved_changes());
  EXPECT_EQ(timer().Notif_Timer_Count_Gp_Txt->text, "1");
  EXPECT_TRUE(shown(&timer().TimerButton->game_object()));
  EXPECT_TRUE(logged("DailyRewardManager.Use_Timer"));

  store().set_int("TIMER", 0);
  timer().SetGPPowerNotifs();
  EXPECT_TRUE(shown(timer().Notif_plus_BG));
  EXPECT_FALSE(shown(timer().Notif_Timer_Count_Gp_BG));
  // With none owned the call opens the time page and leaves the countdown at 40 s.
  timer().AddTimer();
  EXPECT_TRUE(shown(panel().TimerMain));
  EXPECT_NEAR(timer().timerRemaining, 40, 0.05f);
}

TEST_F(TimerManagerTest, TheEndEventIsRaisedOnlyAtZeroDuringPlay) {
  start(5);
  int ended = 0;
  const auto id = timer().OnTimerEnded.add([&] { ++ended; });
  run(4.9);
  EXPECT_EQ(ended, 0);
  run(0.2);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(timer().timerRunning);
  run(1);
  EXPECT_EQ(ended, 1);

  // Outside play the countdown still runs out and stops, but the event stays silent.
  GameManager::instance->SetMainMenuState();
  timer().StartTimer(1, fill, text);
  run(1.5);
  EXPECT_FALSE(timer().timerRunning);
  EXPECT_EQ(ended, 1) << "no end event outside play";

  // Back in play, so that StopTimer alone explains why no event comes.
  GameManager::instance->SetGamePlayState();
  timer().StartTimer(1, fill, text);
  timer().StopTimer();
  run(1.5);
  EXPECT_EQ(ended, 1) << "a stopped countdown raises nothing";
  // The handler holds a reference to the local counter, so it must be gone before the test
  // returns.
  timer().OnTimerEnded.remove(id);
  EXPECT_FALSE(timer().OnTimerEnded.has_handlers());
}

TEST_F(TimerManagerTest, GrantedTimeReplacesWhatIsLeftAndKeepsTheBarsFullLength) {
  start(120);
  // Less than a frame is left, so the countdown ends on the next step.
  timer().timerRemaining = 0.01f;
  run(0.5);
  ASSERT_FALSE(timer().timerRunning);
  set_mark();
  timer().GrantTimeAndResume(20);
  engine.step(frame);
  // The bar still measures against 120 s, so 20 s fills a sixth of it. A new full length of 20 s
  // would show it full.
  EXPECT_NEAR(fill->fill_amount(), 20.f / 120, 0.01f);
  // Below half, green rises in proportion to twice the fill: 2 × 0.167 × 235 / 255 is about 0.31.
  EXPECT_NEAR(fill->color.g, 2 * (20.f / 120) * 235 / 255, 0.02f) << "red-orange";
  EXPECT_TRUE(timer().timerRunning);
  EXPECT_TRUE(logged("rewarded Call Back"));
}

TEST(TimerEndedEventTest, HandlersMayBeAddedAndRemovedFromOtherThreadsWithoutLosingAny) {
  TimerEndedEvent event;
  std::atomic<int> calls{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        // Each round removes a handler just after adding another, so a removal that hit the wrong
        // one would lower the final count.
        const auto passing = event.add([] {});
        event.add([&] { ++calls; });
        event.remove(passing);
      }
    });
  // All threads finish before the event is raised, so 4 × 200 kept handlers must each run once.
  for (auto& t : threads) t.join();
  event.invoke();
  EXPECT_EQ(calls.load(), 800);
}

TEST_F(TimerManagerTest, LeavingTheLevelStopsTheCountdownAndHidesTheTimeButton) {
  start(30);
  timer().SetGPPowerNotifs();
  bar().BackToHome();
  EXPECT_FALSE(timer().timerRunning);
  // active_self reads the button's own flag, so a hidden parent isn't enough to pass.
  EXPECT_FALSE(timer().TimerButton->game_object().active_self());
}

}  // namespace
}  // namespace game_test
