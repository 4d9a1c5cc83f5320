// The daily-reward calendar: one prize per calendar day, the week's order, missed days, and a
// device clock moved back a day or forward a year.
#include "game/core/game_data.hpp"
#include "game/rewards/daily_reward_calendar.hpp"
#include "tests/game/rewards/timed_fixture.hpp"

namespace {

using namespace std::chrono;

class CalendarTest : public timed_test::TimedTest {
 protected:
  CalendarTest() {
    calendar = engine.create("Calendar")->add_component<DailyRewardCalendar>();
    panel = engine.create("Rewards")->add_component<RewardPanelHandler>();
    frame();
  }
  // Claims and pays out; true when a prize was handed to the panel.
  bool claim() {
    const int before = store().get_int("DailyCalendarDay");
    const bool was_claimable = DailyRewardCalendar::CanClaim();
    calendar->Claim();
    if (!panel->claimed()) panel->Button_Claim();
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
    clock().advance(day == 2 ? days{3} : days{1});
  }
  EXPECT_EQ(DailyRewardCalendar::NextDay(), 0);
  EXPECT_EQ(GameData::GetTickets(), 1 + 3);
  EXPECT_EQ(GameData::GetCoins(), 100 + 200);
}

TEST_F(CalendarTest, ClockBackADayPaysNothingMoreAndForwardAYearPaysOnceWithoutLockingTheWayBack) {
  DailyRewardCalendar::StartDayTimer();
  EXPECT_TRUE(claim());
  clock().advance(-days{1});
  EXPECT_FALSE(claim());
  clock().advance(days{1});
  EXPECT_FALSE(claim());
  clock().advance(days{365});
  EXPECT_TRUE(claim());
  EXPECT_FALSE(claim());
  clock().advance(-days{365});  // back to the real day: tomorrow's prize comes tomorrow
  EXPECT_FALSE(claim());
  set_clock("2026-01-06T00:00:00");
  EXPECT_TRUE(claim());
}

TEST_F(CalendarTest, ADamagedRecordIsLoggedAndLetsTodaysPrizeBeClaimed) {
  DailyRewardCalendar::StartDayTimer();
  EXPECT_TRUE(claim());
  store().set_string("Day1", "{\"_DateTimeLimit\":");
  EXPECT_TRUE(claim());
  EXPECT_GE(log_count("Countdown \"Day1\" unreadable"), 1);
  EXPECT_FALSE(claim());
}

TEST_F(CalendarTest, WithoutARewardPanelThePrizeWaits) {
  DailyRewardCalendar::StartDayTimer();
  engine.destroy_immediate(&panel->game_object());
  calendar->Claim();
  EXPECT_EQ(log_count("the prize waits"), 1);
  EXPECT_TRUE(DailyRewardCalendar::CanClaim());
  EXPECT_EQ(store().get_int("DailyCalendarDay"), 0);
}

}  // namespace
