// Countdown records and their keyed stores: due at the boundary, the remaining-time texts, the
// stored JSON, reloading across restarts and recovering from damaged records.
#include <vector>

#include "game/rewards/timer_managers.hpp"
#include "tests/game/rewards/timed_fixture.hpp"

namespace {

using namespace std::chrono;

// Checks countdowns against a clock the tests move by hand. A record holds the moment it is due,
// and its texts and due checks are worked out from the current time at each call, so moving the
// clock changes the answers of an existing record. The managers for slots and for days save such
// records as JSON under their own keys and reload a running one when asked again. A stored record
// that can't be read counts as missing and gives way to a new one.
class CountdownTest : public timed_test::TimedTest {
 protected:
  // A negative span gives a target that has already passed.
  RewardTimeStruct due_in(stored_time::Span span) { return RewardTimeStruct(stored_time::now() + span); }
};

TEST_F(CountdownTest, RemainingTextsShowComponentsWithoutSign) {
  struct Case {
    stored_time::Span remaining;
    const char* minutes_seconds;
    const char* hours;
    const char* days;
    const char* seconds;
  };
  const auto one_day_and_more = days{1} + hours{2} + minutes{3} + seconds{4};
  // The minute text drops hours and days, the hour text drops days and the day text drops seconds,
  // so one day, 02:03:04 reads "02:03:04" or "01:02:03". Fractions are cut off: 59.9 seconds show
  // 59 and never a 60.
  const Case cases[] = {
      {one_day_and_more, "03:04", "02:03:04", "01:02:03", "04"},
      {-one_day_and_more, "03:04", "02:03:04", "01:02:03", "04"},
      {days{123} + hours{23} + minutes{59} + seconds{59}, "59:59", "23:59:59", "123:23:59", "59"},
      {seconds{0}, "00:00", "00:00:00", "00:00:00", "00"},
      {milliseconds{59'900}, "00:59", "00:00:59", "00:00:00", "59"},
  };
  for (const auto& c : cases) {
    const auto record = due_in(c.remaining);
    EXPECT_EQ(record.GetRemainingTimeString(), c.minutes_seconds);
    EXPECT_EQ(record.GetRemainingTimeStringHours(), c.hours);
    EXPECT_EQ(record.GetRemainingTimeStringDays(), c.days);
    EXPECT_EQ(record.GetRemainingTimeOnlySeconds(), c.seconds);
  }
}

TEST_F(CountdownTest, DueExactlyAtTheTargetAndNotASecondBefore) {
  const auto record = due_in(seconds{10});
  clock().advance(seconds{9});
  EXPECT_FALSE(record.CanBeUsed());
  // One second is left here, so asking one second ahead just reaches the target and half a second
  // ahead does not.
  EXPECT_TRUE(record.CanBeUsedIn(1));
  EXPECT_FALSE(record.CanBeUsedIn(0.5));
  EXPECT_DOUBLE_EQ(record.GetTotalSeconds(), 1);
  clock().advance(seconds{1});
  EXPECT_TRUE(record.CanBeUsed());
  EXPECT_DOUBLE_EQ(record.GetTotalSeconds(), 0);
  clock().advance(hours{-1});  // the device clock set back makes it wait again
  EXPECT_FALSE(record.CanBeUsed());
}

TEST_F(CountdownTest, TargetKeepsItsAbsoluteMomentAcrossTimeZones) {
  const auto record = due_in(hours{2});
  EXPECT_EQ(record.GetDay(), 5);
  clock().set_utc_offset(minutes{60 + 180});  // travelled three hours east: local clock reads later
  // Noon at four hours ahead is 08:00 UTC. The same instant on another wall clock must leave the
  // full two hours.
  clock().set_local(*engine::parse_date_time("2026-01-05T12:00:00"));
  EXPECT_EQ(record.GetTotalSeconds(), 7200);
}

TEST_F(CountdownTest, SetTimeStoresTheOneFieldRecordTenMinutesAhead) {
  auto* slots = engine.create("Slots")->add_component<TimerManagerForSlots>();
  slots->setTime(3, 600);
  EXPECT_EQ(store().get_int("IsStarted3"), 1);
  const auto text = store().get_string("Chest3");
  const auto expected = stored_time::to_binary_instant(stored_time::now() + minutes{10});
  // The whole text is compared, so another field, an extra space or a bare number would fail.
  EXPECT_EQ(text, "{\"_DateTimeLimit\":\"" + expected + "\"}");
  ASSERT_TRUE(slots->_Time);
  EXPECT_EQ(slots->_Time->GetRemainingTimeString(), "10:00");
  EXPECT_FALSE(store().has_key("Day3"));  // slots and day stores keep apart
}

TEST_F(CountdownTest, ASecondRequestReloadsTheRunningCountdown) {
  auto* days_store = engine.create("Days")->add_component<TimerManagerForDailyRewardSystem>();
  days_store->setDay(0, 1);
  clock().advance(hours{5});
  // With the started mark gone, only the saved record can tell that the countdown is running.
  store().delete_key("DayIsStarted0");
  days_store->setDay(0, 1);  // as a restarted game asks again
  // 24 hours minus the 5 that passed. A countdown started afresh would read 00:00:00, as this text
  // leaves out whole days.
  EXPECT_EQ(days_store->_Time->GetRemainingTimeStringHours(), "19:00:00");
  EXPECT_FALSE(store().has_key("DayIsStarted0"));  // reloading marks nothing
  EXPECT_TRUE(days_store->HasDay(0));
  days_store->DeleteDay(0);
  EXPECT_FALSE(days_store->HasDay(0));
  EXPECT_FALSE(days_store->GetDay(0));
}

TEST_F(CountdownTest, AnUnreadableRecordLogsOnceAndIsReplacedByTheNextRequest) {
  auto* slots = engine.create("Slots")->add_component<TimerManagerForSlots>();
  // Three hundred open brackets that are never closed, for a parser that goes one level deeper
  // with each.
  const std::string deep(300, '[');
  // The texts fail at different stages: broken JSON, a list in place of the object, a field of the
  // wrong type, and a time that does not parse.
  for (const std::string& bad : std::vector<std::string>{"", "{", "not json", "{\"_DateTimeLimit\":\"\"}", "{\"_DateTimeLimit\":\"x9\"}",
                                "{\"_DateTimeLimit\":5}", "[]", deep}) {
    ring->clear();
    store().set_string("Chest1", bad);
    EXPECT_FALSE(slots->GetChest(1)) << bad;
    EXPECT_EQ(log_count("Countdown \"Chest1\" unreadable"), 1) << bad;
    // The key exists but holds no usable record, so the request has to start a new minute and save
    // it, not keep the bad text.
    slots->setTime(1, 60);
    EXPECT_EQ(slots->_Time->GetRemainingTimeString(), "01:00") << bad;
    EXPECT_TRUE(slots->GetChest(1)) << bad;
  }
}

}  // namespace
