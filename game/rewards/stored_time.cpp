/*
 * Converts local moments to and from their stored texts by way of one number, the ticks counted
 * from `origin`. Writers format that count or its calendar fields; readers check the text with
 * `read_whole_number` or `read_digits`, then the range, and return nullopt when either fails. No
 * state is kept here, but `now`, `today`, `utc_offset` and the overloads without an offset need a
 * running engine with a `WallClock` service.
 */
#include "game/rewards/stored_time.hpp"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/engine.hpp"
#include "engine/device/wall_clock.hpp"

namespace stored_time {
namespace {

using namespace std::chrono;

constexpr std::uint64_t local_bit = std::uint64_t{1} << 63;
// The moment takes the 62 bits below this value. `max_ticks`, about 3.16e18, is well under 2^62,
// about 4.61e18, so the top of the range is free for wrapped negative values.
constexpr std::int64_t tick_ceiling = std::int64_t{1} << 62;
constexpr std::int64_t ticks_per_day = 864'000'000'000;

std::optional<std::int64_t> read_whole_number(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || text.front() == '+') return std::nullopt;
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Stopping before `end` is a failure too, so "12x" is refused rather than read as 12.
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

// The caller must have checked that `at + count` lies inside the text. Signs and blanks are
// refused, so "-1" does not pass as a two-character number.
std::optional<int> read_digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::int64_t ticks_since_origin(LocalTime t) { return (t - LocalTime{origin}).count(); }
LocalTime at_ticks(std::int64_t ticks) { return LocalTime{origin} + Ticks{ticks}; }
Ticks offset_ticks(minutes offset) { return duration_cast<Ticks>(offset); }

}  // namespace

LocalTime now() {
  const auto local = engine::Engine::current().service<engine::WallClock>().now_local();
  return time_point_cast<Ticks>(local);
}

minutes utc_offset() { return engine::Engine::current().service<engine::WallClock>().utc_offset(); }

LocalTime today() { return time_point_cast<Ticks>(floor<days>(now())); }

std::string to_binary_instant(LocalTime local, minutes offset) {
  std::int64_t utc = ticks_since_origin(local) - offset_ticks(offset).count();
  // Local 01:00 on the very first day at an offset of +120 minutes gives -36,000,000,000 ticks,
  // stored as that plus 2^62. Reading finds a value within a day of 2^62, subtracts 2^62 again and
  // adds the offset, which gives back 36,000,000,000.
  if (utc < 0) utc += tick_ceiling;
  const auto bits = static_cast<std::uint64_t>(utc) | local_bit;
  return std::to_string(static_cast<std::int64_t>(bits));
}

std::string to_binary_instant(LocalTime local) { return to_binary_instant(local, utc_offset()); }

std::optional<LocalTime> from_binary_instant(std::string_view text, minutes offset) {
  const auto value = read_whole_number(text);
  if (!value) return std::nullopt;
  // The mask drops bits 62 and 63, so the local mark plays no part in reading.
  auto utc = static_cast<std::int64_t>(static_cast<std::uint64_t>(*value) & (tick_ceiling - 1));
  // A moment written just after the origin by a device east of UTC wrapped round; unwrap it.
  if (utc > tick_ceiling - ticks_per_day) utc -= tick_ceiling;
  const std::int64_t local = utc + offset_ticks(offset).count();
  if (local < 0 || local > max_ticks) return std::nullopt;
  return at_ticks(local);
}

std::optional<LocalTime> from_binary_instant(std::string_view text) {
  return from_binary_instant(text, utc_offset());
}

std::int64_t milliseconds_of(LocalTime local) { return ticks_since_origin(local) / 10'000; }

std::string to_millisecond_stamp(LocalTime local) { return std::to_string(milliseconds_of(local)); }

std::optional<std::int64_t> parse_millisecond_stamp(std::string_view text) {
  const auto value = read_whole_number(text);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

std::string to_calendar_date(LocalTime local) {
  const auto day = floor<days>(local);
  const year_month_day ymd{day};
  const hh_mm_ss hms{floor<seconds>(local - day)};
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(ymd.month()),
                     static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), hms.hours().count(),
                     hms.minutes().count(), hms.seconds().count());
}

std::optional<LocalTime> from_calendar_date(std::string_view text) {
  // The length is tested first, so the fixed positions read below all lie inside the text.
  if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  const auto mo = read_digits(text, 0, 2), d = read_digits(text, 3, 2), y = read_digits(text, 6, 4);
  const auto h = read_digits(text, 11, 2), mi = read_digits(text, 14, 2), s = read_digits(text, 17, 2);
  if (!mo || !d || !y || !h || !mi || !s || *y < 1) return std::nullopt;
  const year_month_day ymd{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
  if (!ymd.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
  return time_point_cast<Ticks>(local_days{ymd} + hours{*h} + minutes{*mi} + seconds{*s});
}

std::string clock_label(LocalTime local) {
  const auto day = floor<days>(local);
  const year_month_day ymd{day};
  const hh_mm_ss hms{floor<seconds>(local - day)};
  const auto hour24 = hms.hours().count();
  // Hours 0 and 12 both show as 12, told apart by AM and PM; hour 13 shows as 01 PM.
  const auto hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
  return fmt::format("{:02}-{:02}-{:04}   {:02}:{:02}:{:02} {}", static_cast<unsigned>(ymd.day()),
                     static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()), hour12,
                     hms.minutes().count(), hms.seconds().count(), hour24 < 12 ? "AM" : "PM");
}

}  // namespace stored_time
