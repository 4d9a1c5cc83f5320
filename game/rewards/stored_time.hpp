#pragma once
// The three ways the timed systems keep a moment in the settings store, and the local "now" they
// all measure against. Every stored moment is text:
//
// - binary instant: the signed 64-bit value of a local moment as the countdown records keep it.
//   Bits 0-61 hold the moment in UTC as 100-ns ticks since 0001-01-01 00:00:00 (proleptic
//   Gregorian); bit 63 marks it as local time, so the text starts with "-". Reading converts
//   back with the device's current UTC offset, so a change of time zone leaves the target where
//   it was in absolute time.
// - millisecond stamp: local whole milliseconds since 0001-01-01 00:00:00 local.
// - calendar date: a local date at midnight, written in one fixed pattern that never depends on
//   the device's language ("MM/dd/yyyy HH:mm:ss"); any other text is refused.
//
// The clock is the engine's wall clock; nothing here reads the system time.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stored_time {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using LocalTime = std::chrono::local_time<Ticks>;
using Span = Ticks;

// 0001-01-01 00:00:00, the origin of ticks and milliseconds.
inline constexpr std::chrono::local_days origin{std::chrono::year{1} / 1 / 1};
// The last tick of 9999-12-31.
inline constexpr std::int64_t max_ticks = 3'155'378'975'999'999'999;

// The wall clock of the running engine, in local time, and its UTC offset.
LocalTime now();
std::chrono::minutes utc_offset();
// Local midnight of today.
LocalTime today();

std::string to_binary_instant(LocalTime local, std::chrono::minutes offset);
std::string to_binary_instant(LocalTime local);
// Nullopt for text that is not a whole signed 64-bit number or holds no moment in range.
std::optional<LocalTime> from_binary_instant(std::string_view text, std::chrono::minutes offset);
std::optional<LocalTime> from_binary_instant(std::string_view text);

std::string to_millisecond_stamp(LocalTime local);
std::optional<std::int64_t> parse_millisecond_stamp(std::string_view text);
std::int64_t milliseconds_of(LocalTime local);

std::string to_calendar_date(LocalTime local);
std::optional<LocalTime> from_calendar_date(std::string_view text);

// "dd-MM-yyyy   hh:mm:ss tt": day-month-year, three blanks, 12-hour clock with AM/PM.
std::string clock_label(LocalTime local);

}  // namespace stored_time
