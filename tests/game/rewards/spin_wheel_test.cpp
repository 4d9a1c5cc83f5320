// The spin wheel: the segment under the pointer, the 24-hour automatic opening, what a spin
// costs, and the prize paid through the reward panel.
#include "engine/core/engine.hpp"
#include "game/core/game_data.hpp"
#include "game/rewards/spin_wheel.hpp"
#include "game/rewards/unpaid_rewards.hpp"
#include "tests/game/rewards/timed_fixture.hpp"

namespace {

// Puts the wheel and its rewarded-video button on one object, linked through SW, with a reward
// panel on another. A spin takes a ticket or the free turn, runs over frames, stops at an angle
// that decides the segment, and hands the prize to the panel, which pays after a press. Tests
// therefore wait twice, once for the wheel and once for the payout.
class SpinWheelTest : public timed_test::TimedTest {
 protected:
  SpinWheelTest() {
    auto* holder = engine.create("Wheel");
    wheel = holder->add_component<SpinWheel>();
    video = holder->add_component<RewardSpinWheel>();
    video->SW = wheel;
    wheel->SpinWheelPanel = engine.create("SpinWheelPanel");
    wheel->SpinWheelBtn = engine.create("SpinButton");
    wheel->RewardedBtn = engine.create("RewardedButton");
    wheel->spin = engine::ui::create_element(*engine.create("Face"), "Spin");
    panel = engine.create("Rewards")->add_component<RewardPanelHandler>();
    panel->rewardScreenPanel = engine.create("RewardPanel");
    frame();
  }
  void run_seconds(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) frame();
  }
  // The same unit and clock as the stored stamp, so the two can be subtracted or compared as text.
  long long now_ms() { return stored_time::milliseconds_of(stored_time::now()); }
  bool opened() { return wheel->SpinWheelPanel->active_self(); }
  void close() { wheel->SpinWheelPanel->set_active(false); }
  // Spins for a ticket and waits for the prize to reach the panel.
  int spin_for_ticket() {
    wheel->clickOnSpinbutton();
    run_seconds(wheel->randomTime + 1.6);
    return SpinWheel::segment_at(wheel->spin->game_object().transform().local_euler.z, 8);
  }

  SpinWheel* wheel = nullptr;
  RewardSpinWheel* video = nullptr;
  RewardPanelHandler* panel = nullptr;
};

TEST(SpinWheelSegments, ThePointerReadsTheNearestSegmentClockwiseFromTheTop) {
  struct Case {
    float degrees;
    int segment;
  };
  // Eight segments are 45 degrees wide and centred on their angle, so the border lies at 22.5: 22
  // reads 0 and 23 reads 1. At 337.6 the nearest would be segment 8, which wraps to 0. Full turns
  // drop out in both directions: -3735 is the same as 225, segment 5.
  for (const auto& c : {Case{0, 0}, Case{22, 0}, Case{23, 1}, Case{45, 1}, Case{-45, 7}, Case{-22, 0},
                        Case{337.6f, 0}, Case{360, 0}, Case{720 + 90, 2}, Case{270, 6}, Case{-3600 - 135, 5}})
    EXPECT_EQ(SpinWheel::segment_at(c.degrees, 8), c.segment) << c.degrees;
  // With no segments there is nothing to divide the circle by, and -1 is returned.
  EXPECT_EQ(SpinWheel::segment_at(10, 0), -1);
}

TEST_F(SpinWheelTest, OpensByItselfOnTheFirstRunAndThenOnlyAfterAFullDay) {
  wheel->initializeSpin();
  EXPECT_TRUE(opened());
  EXPECT_EQ(store().get_int("isDailySpinForFirstTime"), 1);
  EXPECT_EQ(store().get_string("dailySpinInMiliSecondsToStore"), std::to_string(now_ms()));
  struct Case {
    long long since_ms;
    bool opens;
  };
  // One millisecond short of 24 hours stays shut and exactly 24 hours opens. The negative case is
  // a stamp one day ahead of the clock.
  for (const auto& c : {Case{0, false}, Case{86'399'999, false}, Case{86'400'000, true}, Case{-86'400'000, false},
                        Case{365LL * 86'400'000, true}}) {
    // Closed before every case, so that opened() tells about this call and not the one before.
    close();
    store().set_string("dailySpinInMiliSecondsToStore", std::to_string(now_ms() - c.since_ms));
    wheel->initializeSpin();
    EXPECT_EQ(opened(), c.opens) << c.since_ms;
  }
}

TEST_F(SpinWheelTest, AnUnreadableStampReadsAsZeroAndIsReplacedWhenTheWheelOpens) {
  // Marks the first run as past; otherwise the wheel would open for that reason and the stamp
  // would not be tested.
  store().set_int("isDailySpinForFirstTime", 1);
  store().set_string("dailySpinInMiliSecondsToStore", "12.05.2026");
  wheel->initializeSpin();
  // A stamp of zero lies far more than a day back, so damaged text opens the wheel instead of
  // locking it.
  EXPECT_TRUE(opened());
  EXPECT_EQ(log_count("is not a stamp"), 1);
  EXPECT_EQ(store().get_string("dailySpinInMiliSecondsToStore"), std::to_string(now_ms()));
}

TEST_F(SpinWheelTest, AStampAheadOfTheClockCountsTheNextDayFromNowInsteadOfFromTheStamp) {
  store().set_int("isDailySpinForFirstTime", 1);
  store().set_string("dailySpinInMiliSecondsToStore", std::to_string(now_ms() + 365LL * 86'400'000));
  close();
  wheel->initializeSpin();
  EXPECT_FALSE(opened());
  // Left as it was, the stamp would hold the wheel shut for 366 days. Replaced by the present
  // moment, it opens after 24 hours, and the second call no longer finds it ahead, hence the
  // single log line.
  EXPECT_EQ(store().get_string("dailySpinInMiliSecondsToStore"), std::to_string(now_ms()));
  wheel->initializeSpin();
  EXPECT_EQ(log_count("lies ahead of the clock"), 1);
  clock().advance(std::chrono::hours{24} - std::chrono::seconds{1});
  wheel->initializeSpin();
  EXPECT_FALSE(opened());
  clock().advance(std::chrono::seconds{1});
  wheel->initializeSpin();
  EXPECT_TRUE(opened());
}

TEST_F(SpinWheelTest, TheSpinButtonFollowsTheTicketsEachTimeTheWheelOpens) {
  wheel->clickOnDailySpinButton();
  EXPECT_FALSE(wheel->SpinWheelBtn->active_self());
  EXPECT_TRUE(wheel->RewardedBtn->active_self());
  wheel->clickOnSpinbutton();  // no tickets: nothing happens
  EXPECT_FALSE(wheel->spinning);
  GameData::SetTickets(1);
  // The buttons are set when the wheel is opened, so the new ticket is shown after opening it
  // again.
  wheel->clickOnDailySpinButton();
  EXPECT_TRUE(wheel->SpinWheelBtn->active_self());
  EXPECT_FALSE(wheel->RewardedBtn->active_self());
}

TEST_F(SpinWheelTest, ATicketSpinPaysTheSegmentWhereTheWheelStopped) {
  // A fixed seed gives the same spin on each run.
  engine.service<engine::Random>().seed(11);
  // Two tickets, so that a second press could be paid for: one left afterwards shows that the
  // press was ignored while the wheel turned.
  GameData::SetTickets(2);
  wheel->clickOnDailySpinButton();
  wheel->clickOnSpinbutton();
  wheel->clickOnSpinbutton();  // pressed again while it turns
  EXPECT_EQ(GameData::GetTickets(), 1);
  // randomTime is how long this spin turns; the 1.6 seconds on top cover the pause before the
  // panel appears.
  run_seconds(wheel->randomTime + 1.6);
  // Worked out again from the angle at which the wheel stands, so the prize is checked against
  // what the player sees.
  const int segment = SpinWheel::segment_at(wheel->spin->game_object().transform().local_euler.z, 8);
  EXPECT_EQ(wheel->spinnumber, segment);
  EXPECT_TRUE(panel->rewardScreenPanel->active_self());
  EXPECT_EQ(panel->amountValue, wheel_prizes[static_cast<std::size_t>(segment)].amount);
  EXPECT_EQ(panel->rewardType, wheel_prizes[static_cast<std::size_t>(segment)].type);
  EXPECT_FALSE(wheel->spinning);
}

TEST_F(SpinWheelTest, TheFreeFirstSpinNeedsNoVideoAndIsUsedOnce) {
  // 1 means that the free spin is still to be had; using it stores 2, and from then on the button
  // asks for a video.
  store().set_int("SpinWheelTutorial", 1);
  wheel->clickOnDailySpinButtonTutorial();
  video->onClick();
  EXPECT_TRUE(wheel->spinning);
  EXPECT_EQ(store().get_int("SpinWheelTutorial"), 2);
  EXPECT_EQ(log_count("Trying to show ad for"), 0);
  run_seconds(wheel->randomTime + 1.6);
  video->onClick();  // the next one asks for a video, and a video that does not finish spins nothing
  run_seconds(1);
  EXPECT_EQ(log_count("Trying to show ad for Default"), 1);
  EXPECT_FALSE(wheel->spinning);
}

TEST_F(SpinWheelTest, FiveHundredCoinsPayOnceAndTwiceAsMuchWhenDoubled) {
  struct Case {
    int multiplier;
    int coins;
  };
  for (const auto& c : {Case{1, 500}, Case{2, 1000}}) {
    GameData::SetCoins(0);
    // Entry 6 is the 500 coins. It goes straight to the panel without a spin, so only the payout
    // is tested.
    const auto& prize = wheel_prizes[6];
    panel->SetRewardPanel(prize.picture, prize.amount, prize.type, prize.label, true);
    panel->multiplier = c.multiplier;
    panel->ClaimReward();
    // Both calls lead to the same payment, and the second must add nothing: 500 stays 500, and
    // doubled it is 1000, not 2000.
    panel->Button_Claim();  // a second press on the panel
    run_seconds(2.1);
    EXPECT_EQ(GameData::GetCoins(), c.coins);
    EXPECT_FALSE(panel->rewardScreenPanel->active_self());
  }
}

TEST_F(SpinWheelTest, APrizeIsKeptUnpaidFromTheSpinThatWinsItUntilItsPaymentAndALeftOverIsPaidOnce) {
  engine.service<engine::Random>().seed(11);
  GameData::SetTickets(1);
  wheel->clickOnSpinbutton();
  frame();
  // One frame into the spin, long before the panel opens, the prize is already stored. A game
  // closed while the wheel turns can still pay it later.
  const auto kept = unpaid_rewards::kept_prize();
  ASSERT_TRUE(kept);
  run_seconds(wheel->randomTime + 1.6);
  const auto& prize = wheel_prizes[static_cast<std::size_t>(wheel->spinnumber)];
  EXPECT_EQ(kept->type, static_cast<int>(prize.type));
  // The prize stored at the start must be the one the wheel stops on, or a leftover would pay
  // something else than was shown.
  EXPECT_EQ(kept->amount, prize.amount);
  panel->Button_Claim();
  run_seconds(2.1);
  EXPECT_FALSE(unpaid_rewards::kept_prize());
  struct Case {
    const char* stored;
    int coins;
    int dropped;
  };
  // The stored form is type, colon, amount. 9 is not a prize type, "lots" is not a number and -3
  // is not an amount to pay, so these three are dropped with one log line.
  for (const auto& c : {Case{"0:100", 100, 0}, Case{"9:5", 0, 1}, Case{"0:lots", 0, 1}, Case{"0:-3", 0, 1}}) {
    GameData::SetCoins(0);
    ring->clear();
    store().set_string(unpaid_rewards::prize_key, c.stored);
    RewardPanelHandler::PayLeftOver();
    // The second call must find nothing: the key is removed whether the prize was paid or dropped.
    RewardPanelHandler::PayLeftOver();
    EXPECT_EQ(GameData::GetCoins(), c.coins) << c.stored;
    EXPECT_EQ(log_count("dropped"), c.dropped) << c.stored;
    EXPECT_FALSE(store().has_key(unpaid_rewards::prize_key)) << c.stored;
  }
}

TEST_F(SpinWheelTest, PowerUpPrizesPayIntoTheirStoredCounts) {
  for (int segment : {1, 2, 3, 4}) {
    const auto& prize = wheel_prizes[static_cast<std::size_t>(segment)];
    panel->SetRewardPanel(prize.picture, prize.amount, prize.type, prize.label, true);
    panel->Button_Claim();
    // Each payout has to finish before the next prize is put on the same panel.
    run_seconds(2.1);
  }
  // The four segments fill four different counts, so a prize paid into the wrong one would change
  // two of these numbers.
  EXPECT_EQ(store().get_int("COMPASS"), 3);
  EXPECT_EQ(store().get_int("MAGNIFIER"), 2);
  EXPECT_EQ(GameData::GetTickets(), 1);
  EXPECT_EQ(store().get_int("TIMER"), 1);
}

}  // namespace
