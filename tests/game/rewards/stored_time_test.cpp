// The three stored forms of a moment: exact texts, round trips, and refusal of foreign text.
#include "game/rewards/stored_time.hpp"

#include "tests/game/rewards/timed_fixture.hpp"

namespace {

using namespace std::chrono;
using stored_time::LocalTime;

LocalTime at(const char* local) { return time_point_cast<stored_time::Ticks>(*engine::parse_date_time(local)); }

class StoredTimeTest : public timed_test::TimedTest {};

TEST_F(StoredTimeTest, BinaryInstantHoldsUtcTicksWithTheLocalMark) {
  // 09:00 local at UTC+1 is 08:00 UTC: ticks since year 1, minus 2^63 for the local mark.
  EXPECT_EQ(stored_time::to_binary_instant(at("2026-01-05T09:00:00"), minutes{60}), "-8584340068854775808");
  EXPECT_EQ(stored_time::from_binary_instant("-8584340068854775808", minutes{60}), at("2026-01-05T09:00:00"));
  // Read in another time zone, the same absolute moment shows at that zone's local hour.
  EXPECT_EQ(stored_time::from_binary_instant("-8584340068854775808", minutes{-300}), at("2026-01-05T03:00:00"));
}

TEST_F(StoredTimeTest, BinaryInstantJustAfterTheOriginEastOfUtcWrapsAndReadsBack) {
  const LocalTime early = LocalTime{stored_time::origin} + minutes{30};
  const auto text = stored_time::to_binary_instant(early, minutes{120});
  EXPECT_EQ(text.front(), '-');
  EXPECT_EQ(stored_time::from_binary_instant(text, minutes{120}), early);
}

TEST_F(StoredTimeTest, UnreadableInstantsAreRefused) {
  for (const char* text : {"", "-", "abc", "12 34", "-8584340068854775808x", "+5", "99999999999999999999",
                           "1.5e3", " -8584340068854775808"})
    EXPECT_FALSE(stored_time::from_binary_instant(text, minutes{0})) << text;
}

TEST_F(StoredTimeTest, MillisecondStampCountsLocalMillisecondsFromYearOne) {
  EXPECT_EQ(stored_time::to_millisecond_stamp(at("2026-01-05T09:00:00")), "63903200400000");
  EXPECT_EQ(stored_time::parse_millisecond_stamp("63903200400000"), 63903200400000);
  for (const char* text : {"", "-5", "12a", "1e9"}) EXPECT_FALSE(stored_time::parse_millisecond_stamp(text)) << text;
}

TEST_F(StoredTimeTest, CalendarDateIsOneFixedPatternAndOthersAreRefused) {
  EXPECT_EQ(stored_time::to_calendar_date(at("2026-01-05T00:00:00")), "01/05/2026 00:00:00");
  EXPECT_EQ(stored_time::from_calendar_date("01/05/2026 00:00:00"), at("2026-01-05T00:00:00"));
  // What devices in other languages write for the same date, and damaged text.
  for (const char* text : {"05.01.2026 00:00:00", "1/5/2026 12:00:00 AM", "2026-01-05 00:00:00",
                           "05/01/2026 00:00", "02/30/2026 00:00:00", "13/01/2026 00:00:00", "", "garbage"})
    EXPECT_FALSE(stored_time::from_calendar_date(text)) << text;
}

TEST_F(StoredTimeTest, NowAndTodayFollowTheEngineClock) {
  set_clock("2026-03-01T23:59:59");
  EXPECT_EQ(stored_time::now(), at("2026-03-01T23:59:59"));
  EXPECT_EQ(stored_time::today(), at("2026-03-01T00:00:00"));
  clock().advance(seconds{1});
  EXPECT_EQ(stored_time::today(), at("2026-03-02T00:00:00"));
}

TEST_F(StoredTimeTest, ClockLabelUsesTwelveHourTimeWithDesignator) {
  EXPECT_EQ(stored_time::clock_label(at("2026-01-05T00:07:09")), "05-01-2026   12:07:09 AM");
  EXPECT_EQ(stored_time::clock_label(at("2026-12-31T13:00:00")), "31-12-2026   01:00:00 PM");
}

}  // namespace
