/*
 * Checks the simulated wall clock and the parsers for date-times and durations. The clock runs on
 * the engine's real time, so stepping frames moves it even at a time scale of 0. It keeps a local
 * reading, which can be set or advanced, and derives UTC by subtracting an offset.
 */
#include "engine/device/wall_clock.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.hpp"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// value() throws on text that does not parse, so a typing error in a test fails at once.
LocalSeconds at(const char* text) { return parse_date_time(text).value(); }

void run_frames(Engine& e, int frames) {
  for (int i = 0; i < frames; ++i) e.step(1.0 / 60);
}

}  // namespace

TEST(WallClock, StartsAtTheFixedMorningAndRunsWithRealTime) {
  Engine e;
  WallClock& clock = e.service<WallClock>();
  EXPECT_EQ(format_date_time(clock.now_local()), "2026-01-05T09:00:00");
  run_frames(e, 59);
  // 59 frames are about 0.98 s, and the printed time drops the fraction.
  EXPECT_EQ(format_date_time(clock.now_local()), "2026-01-05T09:00:00");
  run_frames(e, 1);
  EXPECT_EQ(format_date_time(clock.now_local()), "2026-01-05T09:00:01")
      << "sixty frames of 1/60 s are one whole second";
}

TEST(WallClock, KeepsRunningWhileTheGameClockIsPaused) {
  Engine e;
  WallClock& clock = e.service<WallClock>();
  e.time().set_time_scale(0);
  run_frames(e, 120);
  EXPECT_EQ(format_date_time(clock.now_local()), "2026-01-05T09:00:02");
}

TEST(WallClock, SetAndAdvanceMoveTheLocalReading) {
  Engine e;
  // 24 of the 25 hours lead to 1 April 23:59:30, and the last one crosses midnight into 2 April.
  WallClock clock(e, at("2026-03-31T23:59:30"), 0min);
  clock.advance(25h);
  EXPECT_EQ(format_date_time(clock.now_local()), "2026-04-02T00:59:30") << "a day and an hour later";
  clock.advance(-2 * 24h);
  EXPECT_EQ(format_date_time(clock.now_local()), "2026-03-31T00:59:30");
  clock.set_local(at("2024-02-28T12:00:00"));
  run_frames(e, 90);
  clock.advance(24h);
  // The 90 frames add 1.5 s, printed as 01, and 2024 is a leap year, so the day after 28 February
  // is the 29th.
  EXPECT_EQ(format_date_time(clock.now_local()), "2024-02-29T12:00:01") << "leap day, then 1.5 s of frames";
}

TEST(WallClock, UtcIsLocalMinusTheOffset) {
  Engine e;
  WallClock clock(e, at("2026-01-05T00:30:00"), 90min);
  EXPECT_EQ(format_date_time(clock.now_utc()), "2026-01-04T23:00:00");
  clock.set_utc_offset(-5h);
  EXPECT_EQ(format_date_time(clock.now_local()), "2026-01-05T00:30:00") << "the local reading stays";
  // Subtracting an offset of -5 h adds five hours: 00:30 becomes 05:30.
  EXPECT_EQ(format_date_time(clock.now_utc()), "2026-01-05T05:30:00");
  EXPECT_EQ(clock.utc_offset(), -300min);
}

TEST(WallClock, ParsesOnlyWellFormedDateTimes) {
  EXPECT_EQ(format_date_time(at("1999-12-31T23:59:59")), "1999-12-31T23:59:59");
  // The last entry has the right length but a sign where a digit belongs, which a lenient number
  // parser would accept.
  for (const char* bad :
       {"", "2026-01-05", "2026-01-05 09:00:00", "2026-1-05T09:00:00", "2026-02-30T09:00:00",
        "2026-13-01T09:00:00", "2026-01-05T24:00:00", "2026-01-05T09:60:00", "2026-01-05T09:00:00Z",
        "2026-01-05T09:00:0x", "+026-01-05T09:00:00"})
    EXPECT_FALSE(parse_date_time(bad)) << bad;
}

TEST(WallClock, ParsesScenarioDurations) {
  struct Case {
    const char* text;
    std::optional<std::chrono::seconds> expected;
  };
  // A duration is an optional single sign, whole digits and one of the units s, m, h or d. Leaving
  // out the digits or the unit gives no value, and so does a fraction.
  const Case cases[] = {{"90s", 90s},         {"15m", 15min},        {"25h", 25h},
                        {"2d", 48h},          {"+25h", 25h},         {"-1d", -24h},
                        {"0s", 0s},           {"h", std::nullopt},   {"", std::nullopt},
                        {"25", std::nullopt}, {"2w", std::nullopt},  {"1.5h", std::nullopt},
                        {"+", std::nullopt},  {"--1d", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(parse_duration(c.text), c.expected) << c.text;
}
