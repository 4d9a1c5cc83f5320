// The two mission day counters and the shop's day check: when each resets, that it resets once
// per day, and what a device clock moved back a day or forward a year does to them.
#include "engine/ui/text.hpp"
#include "game/rewards/day_counters.hpp"
#include "tests/game/rewards/timed_fixture.hpp"

namespace {

using namespace std::chrono;

// Resets are counted by these log texts: the first comes from DateCounter, the second from
// DateCalculator.
constexpr const char* countdown_reset = "gggggggggggggggggggggggggggggggggggggg";
constexpr const char* calendar_reset = "000000000000000000000000000000000";

// Each counter sits on an object of its own and acts when a frame runs. run() moves the clock by
// the whole span and then runs one frame, so even a jump of a year reaches the counters as a
// single update.
class DayCountersTest : public timed_test::TimedTest {
 protected:
  template <class T>
  T* add() {
    auto* object = engine.create("Counter");
    return object->add_component<T>();
  }
  void run(seconds span) {
    clock().advance(span);
    frame();
  }
};

TEST_F(DayCountersTest, CountdownMadeAtElevenPmIsDueAtElevenPmNextDayWhileTheDateResetsAtMidnight) {
  set_clock("2026-01-05T23:00:00");
  // Today's date is already stored, so the calendar counter has no reason to reset on its first
  // frame and the first reset counted is the one at midnight.
  store().set_string("LastCheckedDate", "01/05/2026 00:00:00");
  auto* counter = add<DateCounter>();
  auto* label = engine.create("Label")->add_component<engine::ui::Text>();
  counter->timerDisplayer = label;
  add<DateCalculator>();
  frame();
  EXPECT_EQ(store().get_int("DayIsStarted0"), 1);
  EXPECT_EQ(label->text, "00:00:00");  // whole days are not shown
  // The clock now reads 23:59:59, which leaves 23:00:01 of the 24 hours begun at 23:00.
  run(minutes{59} + seconds{59});
  EXPECT_EQ(label->text, "23:00:01");
  EXPECT_EQ(log_count(calendar_reset), 0);
  run(seconds{1});  // midnight
  EXPECT_EQ(log_count(calendar_reset), 1);
  EXPECT_EQ(store().get_string("LastCheckedDate"), "01/06/2026 00:00:00");
  run(hours{22} + minutes{59} + seconds{59});
  EXPECT_EQ(log_count(countdown_reset), 0);
  run(seconds{1});  // 23:00 next day
  EXPECT_EQ(log_count(countdown_reset), 1);
  EXPECT_EQ(store().get_int("CanInitializeData"), 0);
  EXPECT_EQ(counter->_Time->GetRemainingTimeStringHours(), "00:00:00");
  // A new countdown of one full day has begun. Its hours text reads zero because the whole day is
  // left out, so the total in seconds is what tells it from an expired one.
  EXPECT_DOUBLE_EQ(counter->_Time->GetTotalSeconds(), 86400);
  frame();
  EXPECT_EQ(log_count(countdown_reset), 1);
  EXPECT_EQ(log_count(calendar_reset), 1);
}

TEST_F(DayCountersTest, FirstStartWithNoStoredDateResetsOnce) {
  add<DateCalculator>();
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(log_count(calendar_reset), 1);
  EXPECT_EQ(store().get_string("LastCheckedDate"), "01/05/2026 00:00:00");
  EXPECT_EQ(store().get_int("DateChecked"), 0);
  // The new date must be saved at once; if it were lost, the next start would reset again.
  EXPECT_FALSE(store().has_unsaved_changes());
}

TEST_F(DayCountersTest, ADateFromAnotherLocaleIsLoggedOnceAndReplaced) {
  for (const char* foreign : {"05.01.2026 00:00:00", "1/5/2026 12:00:00 AM", "\xff\xfe"}) {
    // Clearing the log lets each text be counted from zero.
    ring->clear();
    store().set_string("LastCheckedDate", foreign);
    auto* check = add<DateCalculator>();
    frame();
    // The second frame finds the replaced date, so it must neither log nor reset again.
    frame();
    EXPECT_EQ(log_count("is not a date"), 1) << foreign;
    EXPECT_EQ(log_count(calendar_reset), 1) << foreign;
    EXPECT_EQ(store().get_string("LastCheckedDate"), "01/05/2026 00:00:00");
    // A check left alive would run beside the one added in the next round.
    engine.destroy_immediate(&check->game_object());
  }
}

TEST_F(DayCountersTest, ClockBackADayPaysNothingAndTheNextResetWaitsForTheStoredDateToPass) {
  add<DateCalculator>();
  add<DateCounter>();
  frame();
  const int countdown_before = log_count(countdown_reset);
  run(-days{1});
  run(hours{1});
  // The one reset is from the first frame, when no date was stored. With 5 January stored and the
  // clock on the 4th, no new day has begun.
  EXPECT_EQ(log_count(calendar_reset), 1);
  EXPECT_EQ(log_count(countdown_reset), countdown_before);
  // Back on the real day nothing happens either; the day after it resets, once.
  run(days{1} - hours{1});
  EXPECT_EQ(log_count(calendar_reset), 1);
  set_clock("2026-01-06T00:00:00");
  frame();
  frame();
  EXPECT_EQ(log_count(calendar_reset), 2);
}

TEST_F(DayCountersTest, ClockForwardAYearResetsEachCounterOnceAndCarriesOnFromThere) {
  add<DateCalculator>();
  auto* counter = add<DateCounter>();
  frame();
  run(days{365});
  for (int i = 0; i < 3; ++i) frame();
  // One reset from the first start and one for the jump: 365 passed days count as a single change
  // of date.
  EXPECT_EQ(log_count(calendar_reset), 2);
  EXPECT_EQ(log_count(countdown_reset), 1);
  EXPECT_EQ(store().get_string("LastCheckedDate"), "01/05/2027 00:00:00");
  EXPECT_DOUBLE_EQ(counter->_Time->GetTotalSeconds(), 86400);
}

TEST_F(DayCountersTest, ShopDayCheckKeepsItsOwnKeysAndCallsTheShopReset) {
  auto* shop = add<Date_Counter_for_Shop_Manager>();
  int resets = 0;
  // Counts calls in place of a real shop; `resets` is captured by reference and outlives the
  // frames that use it.
  shop->ResetShop = [&] { ++resets; };
  frame();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(store().get_string("LastCheckedDatefor_Shop_Manager"), "01/05/2026 00:00:00");
  // The shop's keys carry a suffix, so its check cannot use up the reset of the mission counter.
  EXPECT_FALSE(store().has_key("LastCheckedDate"));
  EXPECT_EQ(log_count(calendar_reset), 0);
  run(days{1});
  frame();
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(store().get_int("DateCheckedfor_Shop_Manager"), 0);
}

TEST_F(DayCountersTest, ClockLabelShowsTheLocalTime) {
  auto* date = add<Date>();
  date->largeText = engine.create("Label")->add_component<engine::ui::Text>();
  frame();
  EXPECT_EQ(date->largeText->text, "05-01-2026   09:00:00 AM");
}

}  // namespace
