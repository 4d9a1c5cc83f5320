/*
 * Derives the current time from a pair of anchors: a local date and the engine's real time at
 * which it held. Reading adds the real time elapsed since then, and UTC is computed from the local
 * reading, so no per-frame update is needed. The text helpers check the shape first and then the
 * values, and report bad input as an empty optional.
 */
#include "engine/device/wall_clock.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/engine.hpp"

namespace engine {
namespace {

using namespace std::chrono;

// Reads exactly `digits` decimal digits at `at`.
std::optional<int> read_number(std::string_view text, std::size_t at, std::size_t digits) {
  if (at + digits > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::string format_fields(sys_days day, seconds time_of_day) {
  const year_month_day ymd{day};
  const hh_mm_ss hms{time_of_day};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                     hms.hours().count(), hms.minutes().count(), hms.seconds().count());
}

}  // namespace

std::optional<LocalSeconds> parse_date_time(std::string_view text) {
  // The length is tested first, so the fixed positions read after it exist.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  const auto y = read_number(text, 0, 4), mo = read_number(text, 5, 2), d = read_number(text, 8, 2);
  const auto h = read_number(text, 11, 2), mi = read_number(text, 14, 2), s = read_number(text, 17, 2);
  if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
  const year_month_day ymd{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
  // The hour stops at 23 and the second at 59, so 24:00:00 and a leap second are rejected.
  if (!ymd.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
  return local_days{ymd} + hours{*h} + minutes{*mi} + seconds{*s};
}

std::string format_date_time(LocalSeconds t) {
  // Rounds towards the past, so one second before 1970 falls on the previous day at 23:59:59
  // instead of giving a negative time of day.
  const auto day = floor<days>(t);
  return format_fields(sys_days{day.time_since_epoch()}, t - day);
}

std::string format_date_time(UtcSeconds t) {
  const auto day = floor<days>(t);
  return format_fields(day, t - day);
}

std::optional<seconds> parse_duration(std::string_view text) {
  int sign = 1;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    sign = text.front() == '-' ? -1 : 1;
    text.remove_prefix(1);
  }
  // One to nine digits plus the unit: 999999999 still fits the int that `read_number` builds.
  if (text.size() < 2 || text.size() > 10) return std::nullopt;
  const auto amount = read_number(text, 0, text.size() - 1);
  if (!amount) return std::nullopt;
  switch (text.back()) {
    case 's': return seconds{sign * static_cast<long long>(*amount)};
    case 'm': return minutes{sign * static_cast<long long>(*amount)};
    case 'h': return hours{sign * static_cast<long long>(*amount)};
    case 'd': return days{sign * static_cast<long long>(*amount)};
    default: return std::nullopt;
  }
}

WallClock::WallClock(Engine& engine) : WallClock(engine, *parse_date_time(default_start), minutes{0}) {}

// `real_now()` reads `engine_`, so that member must stay declared before `anchor_real_`, and the
// engine's time must be usable by now.
WallClock::WallClock(Engine& engine, LocalSeconds start, minutes utc_offset)
    : engine_(engine), anchor_local_(start), anchor_real_(real_now()), utc_offset_(utc_offset) {}

double WallClock::real_now() const { return engine_.time().realtime_since_startup(); }

LocalSeconds WallClock::now_local() const {
  // Frames of 1/60 s do not add up to whole seconds exactly in binary; round to milliseconds
  // first so that sixty frames read as one second.
  const auto elapsed_ms = std::llround((real_now() - anchor_real_) * 1000.0);
  // An elapsed 1.9996 s rounds to 2000 ms and reads as 2 s; 1.9994 s gives 1999 ms and reads as 1
  // s.
  return anchor_local_ + floor<seconds>(milliseconds{elapsed_ms});
}

// With an offset of 60 minutes, 09:00 local is 08:00 UTC.
UtcSeconds WallClock::now_utc() const { return UtcSeconds{(now_local() - utc_offset_).time_since_epoch()}; }

void WallClock::set_local(LocalSeconds t) {
  anchor_local_ = t;
  // Both anchors move together; otherwise the time already elapsed would be added on top of the
  // new date.
  anchor_real_ = real_now();
}

// The real anchor stays, so the part of a second already elapsed is kept; a negative duration
// moves the clock back.
void WallClock::advance(seconds by) { anchor_local_ += by; }

}  // namespace engine
