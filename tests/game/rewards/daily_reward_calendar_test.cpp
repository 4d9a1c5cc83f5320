// The daily-reward calendar: one prize per calendar day, the week's order, missed days, and a
// device clock moved back a day or forward a year.
#include "game/core/game_data.hpp"
#include "game/rewards/daily_reward_calendar.hpp"
#include "tests/game/rewards/timed_fixture.hpp"

namespace {

using namespace std::chrono;

// Every test drives the calendar and the reward panel as a player would: claim() presses both,
// lets the payout run and reports whether the stored day counter moved. Prize state lives in the
// store, while the tests move the clock by hand, so a test is a sequence of clock positions with a
// claim at each.
class CalendarTest : public timed_test::TimedTest {
 protected:
  CalendarTest() {
    calendar = engine.create("Calendar")->add_component<DailyRewardCalendar>();
    panel = engine.create("Rewards")->add_component<RewardPanelHandler>();
    frame();
  }
  // Claims and pays out; true when a prize was handed to the panel.
  bool claim() {
    // Both halves of the result matter: the calendar must have offered a prize before the press,
    // and the stored counter must have changed after it. A press that is refused leaves the
    // counter alone and gives false.
    const int before = store().get_int("DailyCalendarDay");
    const bool was_claimable = DailyRewardCalendar::CanClaim();
    calendar->Claim();
    if (!panel->claimed()) panel->Button_Claim();
    // The panel pays out over several frames; 130 of them are a little over two seconds at 60 a
    // second.
    for (int i = 0; i < 130; ++i) frame();
    return was_claimable && store().get_int("DailyCalendarDay") != before;
  }

  DailyRewardCalendar* calendar = nullptr;
  RewardPanelHandler* panel = nullptr;
};

TEST_F(CalendarTest, NothingToClaimUntilPlayStartsIt) {
  EXPECT_FALSE(DailyRewardCalendar::CanClaim());
  EXPECT_FALSE(claim());
  DailyRewardCalendar::StartDayTimer();
  EXPECT_TRUE(DailyRewardCalendar::CanClaim());
  EXPECT_TRUE(claim());
  EXPECT_EQ(GameData::GetCoins(), 100);
  DailyRewardCalendar::StartDayTimer();  // later starts change nothing
  EXPECT_FALSE(DailyRewardCalendar::CanClaim());
}

TEST_F(CalendarTest, OnePrizePerCalendarDayFromTheMidnightAfterTheClaim) {
  DailyRewardCalendar::StartDayTimer();
  set_clock("2026-01-05T23:59:00");
  EXPECT_TRUE(claim());
  EXPECT_FALSE(claim());  // pressed again
  // The last second of the claimed day still refuses. One second later the date changes and the
  // second prize is due, 61 seconds after the first and not 24 hours.
  set_clock("2026-01-05T23:59:59");
  EXPECT_FALSE(DailyRewardCalendar::CanClaim());
  set_clock("2026-01-06T00:00:00");
  EXPECT_TRUE(claim());
  EXPECT_EQ(store().get_int("MAGNIFIER"), 1);
}

TEST_F(CalendarTest, AMissedDayCarriesOnWithTheNextPrizeAndTheWeekWrapsAfterSeven) {
  DailyRewardCalendar::StartDayTimer();
  for (int day = 0; day < 7; ++day) {
    EXPECT_EQ(DailyRewardCalendar::NextDay(), day);
    EXPECT_TRUE(claim()) << day;
    // After the third claim the clock jumps three days, so two days go unclaimed. The next round
    // still expects NextDay() to be 3: missed days delay the order but skip no prize.
    clock().advance(day == 2 ? days{3} : days{1});
  }
  EXPECT_EQ(DailyRewardCalendar::NextDay(), 0);
  // Week totals, tickets 1 + 3 and coins 100 + 200, would come out higher if a prize were paid
  // twice.
  EXPECT_EQ(GameData::GetTickets(), 1 + 3);
  EXPECT_EQ(GameData::GetCoins(), 100 + 200);
}

// Each case claims on the real day at 09:00, then moves the clock through `moves` (set back or
// forward from where it stands) and lands on the real day at `return_to`: no second prize that day.
TEST_F(CalendarTest, ClockSetBackThenForwardPaysNothingMoreOnTheSameRealDay) {
  struct Case {
    const char* name;
    std::vector<days> moves;
    const char* return_to;
  };
  // The moves never pass the claimed day. Back a week from 5 January is 29 December, and three
  // single days forward reach only 1 January.
  const std::vector<Case> cases{
      {"back a day", {-days{1}}, "2026-01-05T09:00:00"},
      {"back two days", {-days{2}}, "2026-01-05T09:00:00"},
      {"back two days, a second before midnight", {-days{2}}, "2026-01-05T23:59:59"},
      {"back a week, forward a day at a time", {-days{7}, days{1}, days{1}, days{1}}, "2026-01-05T12:00:00"},
      {"back two days twice", {-days{2}, days{2}, -days{2}}, "2026-01-05T20:00:00"},
  };
  for (const auto& c : cases) {
    // An empty store makes each case begin with a first claim, so the day timer has to be started
    // again.
    store().delete_all();
    set_clock("2026-01-05T09:00:00");
    DailyRewardCalendar::StartDayTimer();
    // Without this first prize the refusals below would prove nothing, hence ASSERT.
    ASSERT_TRUE(claim()) << c.name;
    for (const auto move : c.moves) {
      clock().advance(move);
      // A full claim is tried, not just CanClaim(), so a press on a wrong date that altered the
      // record would show up in the later checks.
      EXPECT_FALSE(claim()) << c.name << " while the clock is moved";
    }
    set_clock(c.return_to);
    EXPECT_FALSE(claim()) << c.name;
    set_clock("2026-01-06T00:00:00");
    EXPECT_TRUE(claim()) << c.name << ": the next real day still pays";
  }
}

TEST_F(CalendarTest, AClockSetBackIsLoggedOnceAndTheCalendarSaysHowLongThePrizeWaits) {
  auto* countdown = engine.create("Countdown")->add_component<engine::ui::Text>();
  calendar->countdownText = countdown;
  DailyRewardCalendar::StartDayTimer();
  EXPECT_TRUE(claim());
  set_clock("2026-01-03T09:00:00");
  for (int i = 0; i < 3; ++i) calendar->refresh();
  EXPECT_EQ(log_count("the clock reads before the last claimed day; the next prize waits until 01/06/2026"), 1);
  // From 3 January 09:00 to midnight at the start of 6 January is 2 days and 15 hours. Under a
  // day, as in the last check, the days part is dropped.
  EXPECT_EQ(countdown->text, "Next prize in 2 days 15:00:00");
  set_clock("2026-01-05T23:00:00");
  calendar->refresh();
  EXPECT_EQ(countdown->text, "Next prize in 01:00:00");
}

TEST_F(CalendarTest, ForwardAYearPaysOnceAndHoldsTheCalendarUntilThatDayComes) {
  DailyRewardCalendar::StartDayTimer();
  EXPECT_TRUE(claim());
  clock().advance(days{365});
  EXPECT_TRUE(claim());
  EXPECT_FALSE(claim());
  clock().advance(-days{364});  // back to the real next day: that year's prize was already taken
  EXPECT_FALSE(claim());
  // The claim made a year ahead was on 5 January 2027, so the wait ends at the midnight after that
  // date.
  set_clock("2027-01-05T23:59:59");
  EXPECT_FALSE(claim());
  set_clock("2027-01-06T00:00:00");
  EXPECT_TRUE(claim());
}

TEST_F(CalendarTest, ARecordPulledBackByAnEarlierVersionStillLoadsAndPaysFromItsTarget) {
  DailyRewardCalendar::StartDayTimer();
  store().set_string("Day1", CountdownRecord(*engine::parse_date_time("2026-01-05T00:00:00")).to_text());
  EXPECT_TRUE(claim());
  EXPECT_FALSE(claim());
  EXPECT_EQ(log_count("unreadable"), 0);
}

TEST_F(CalendarTest, ADamagedRecordIsLoggedAndLetsTodaysPrizeBeClaimed) {
  DailyRewardCalendar::StartDayTimer();
  EXPECT_TRUE(claim());
  // The text breaks off after the key, so no limit can be read from it. The claim that follows
  // writes a readable record again, which is why the last claim is refused.
  store().set_string("Day1", "{\"_DateTimeLimit\":");
  EXPECT_TRUE(claim());
  EXPECT_GE(log_count("Countdown \"Day1\" unreadable"), 1);
  EXPECT_FALSE(claim());
}

TEST_F(CalendarTest, WithoutARewardPanelThePrizeWaits) {
  DailyRewardCalendar::StartDayTimer();
  engine.destroy_immediate(&panel->game_object());
  // Claim() is called directly because the fixture's claim() would use the panel that was just
  // destroyed.
  calendar->Claim();
  EXPECT_EQ(log_count("the prize waits"), 1);
  EXPECT_TRUE(DailyRewardCalendar::CanClaim());
  EXPECT_EQ(store().get_int("DailyCalendarDay"), 0);
}

}  // namespace
