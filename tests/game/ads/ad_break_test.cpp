// The ad-break timer: a game callback every AdBreakTimer seconds of game time, once or repeating.

#include <gtest/gtest.h>

#include "tests/game/ads/ads_fixture.hpp"

namespace {

class AdBreakTest : public ads_test::AdsTest {
 protected:
  // Started offline first, so no document's switches come in after the test sets its own.
  AdBreakTest() {
    set_network(false);
    orvanta();
    run(0.1);
    orvanta().EnableAdBreak = true;
    orvanta().AdBreakTimer = 10;
  }
};

TEST_F(AdBreakTest, ARepeatingBreakRunsEveryPeriodUntilStopped) {
  int breaks = 0;
  orvanta().setAdBreakCallBack([&] { ++breaks; }, false);
  // Reads the count just before and just after the 10 s mark; the next 10 s reach 20.1 s and the
  // second break.
  run(9.9);
  EXPECT_EQ(breaks, 0);
  run(0.2);
  EXPECT_EQ(breaks, 1);
  run(10);
  EXPECT_EQ(breaks, 2);
  EXPECT_TRUE(logged("Orvanta: AdBreak Timer Restarted."));
  orvanta().stopAdBreakLogic();
  run(30);
  EXPECT_EQ(breaks, 2);
  EXPECT_TRUE(logged("Orvanta: AdBreak Coroutine Stopped."));
}

TEST_F(AdBreakTest, OnceMeansOnceAndASwitchedOffBreakNeverStarts) {
  int breaks = 0;
  orvanta().setAdBreakCallBack([&] { ++breaks; }, true);
  run(35);
  EXPECT_EQ(breaks, 1);
  EXPECT_TRUE(logged("Orvanta: AdBreak Set to Run Only Once."));

  orvanta().EnableAdBreak = false;
  // Adds 100 rather than 1, so a run of this callback could not pass for one of the first.
  orvanta().setAdBreakCallBack([&] { breaks += 100; }, false);
  run(35);
  EXPECT_EQ(breaks, 1);
  EXPECT_TRUE(logged("Orvanta: AdBreak is Disabled..Make sure it is enabled."));
}

TEST_F(AdBreakTest, TwoRegistrationsLeaveTwoTimersAndOnlyTheLaterCanBeStopped) {
  int breaks = 0;
  orvanta().setAdBreakCallBack([&] { ++breaks; }, false);
  run(5);
  orvanta().setAdBreakCallBack([&] { ++breaks; }, false);
  // Stops the second timer only, which would have fired at 15, 25 and 35 s; the clock ends at 35.1
  // s, so six breaks would show that it ran on.
  orvanta().stopAdBreakLogic();
  run(30.1);
  EXPECT_EQ(breaks, 3) << "the first timer runs on at 10, 20 and 30 s";
  // The first call stops the first timer, which became the current one when it restarted; the
  // second call finds none and logs that.
  orvanta().stopAdBreakLogic();
  orvanta().stopAdBreakLogic();
  EXPECT_TRUE(logged("Orvanta: AdBreak Coroutine is Null so there is nothing to Stop."));
  run(20);
  EXPECT_EQ(breaks, 3) << "once restarted, the first timer is the current one";
}

}  // namespace
