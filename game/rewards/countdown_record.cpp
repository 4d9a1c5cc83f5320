/*
 * Keeps a countdown as a single stored target instant and works out everything else from the clock
 * when asked, so nothing has to tick and time passes while the game is closed. The text forms
 * share one split of the remaining span, and `parse_countdown` turns stored text back into a
 * record or rejects it.
 */
#include "game/rewards/countdown_record.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/json/text.hpp"

namespace {

using namespace std::chrono;

struct Parts {
  long long days, hours, minutes, seconds;
};

// Components of the magnitude, truncated like the span itself.
Parts parts_of(stored_time::Span span) {
  // The sign is dropped, so a countdown 65 seconds overdue splits like one with 65 seconds left;
  // use `CanBeUsed` to tell them apart. Each part is the remainder below the next larger unit:
  // 90061 seconds give 1 day, 1 hour, 1 minute and 1 second.
  const auto whole = duration_cast<seconds>(span < stored_time::Span::zero() ? -span : span).count();
  return {whole / 86400, whole / 3600 % 24, whole / 60 % 60, whole % 60};
}

}  // namespace

CountdownRecord::CountdownRecord(stored_time::LocalTime target) {
  SaveNewDateTimeTarget(stored_time::now());
  SaveNewDateTimeTarget(target);
}

void CountdownRecord::SaveNewDateTimeTarget(stored_time::LocalTime target) {
  _DateTimeLimit = stored_time::to_binary_instant(target);
}

bool CountdownRecord::has_target() const { return stored_time::from_binary_instant(_DateTimeLimit).has_value(); }

stored_time::LocalTime CountdownRecord::GetDateTarget() const {
  // An unreadable target counts as now, which leaves about zero seconds remaining.
  return stored_time::from_binary_instant(_DateTimeLimit).value_or(stored_time::now());
}

stored_time::Span CountdownRecord::GetRemainingTime() const { return GetDateTarget() - stored_time::now(); }

double CountdownRecord::GetTotalSeconds() const { return duration<double>(GetRemainingTime()).count(); }

// Exactly zero is already due. A fraction of a second left is not, although the texts then show
// only zeros.
bool CountdownRecord::CanBeUsed() const { return GetTotalSeconds() <= 0; }

bool CountdownRecord::CanBeUsedIn(double seconds) const { return seconds >= GetTotalSeconds(); }

int CountdownRecord::GetDay() const {
  const year_month_day ymd{floor<days>(GetDateTarget())};
  return static_cast<int>(static_cast<unsigned>(ymd.day()));
}

// Larger units are left out, not carried over: 3725 seconds read "02:05" here and "01:02:05" in
// `format_hours`, which in turn leaves out whole days.
std::string format_minutes_seconds(stored_time::Span span) {
  const auto p = parts_of(span);
  return fmt::format("{:02}:{:02}", p.minutes, p.seconds);
}
std::string format_hours(stored_time::Span span) {
  const auto p = parts_of(span);
  return fmt::format("{:02}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
}
std::string format_days(stored_time::Span span) {
  const auto p = parts_of(span);
  return fmt::format("{:02}:{:02}:{:02}", p.days, p.hours, p.minutes);
}
std::string format_seconds(stored_time::Span span) { return fmt::format("{:02}", parts_of(span).seconds); }

std::string CountdownRecord::GetRemainingTimeString() const { return format_minutes_seconds(GetRemainingTime()); }
std::string CountdownRecord::GetRemainingTimeStringHours() const { return format_hours(GetRemainingTime()); }
std::string CountdownRecord::GetRemainingTimeStringDays() const { return format_days(GetRemainingTime()); }
std::string CountdownRecord::GetRemainingTimeOnlySeconds() const { return format_seconds(GetRemainingTime()); }

std::string CountdownRecord::to_text() const { return engine::json::to_text(*this); }

std::optional<CountdownRecord> parse_countdown(std::string_view text, std::string_view key) {
  // A real record is some forty characters; anything far longer is not one of ours.
  constexpr std::size_t longest_record = 256;
  // Preset for the case where the length check skips the parser and nothing else fills it in.
  std::string error = "too long";
  std::optional<CountdownRecord> record;
  if (text.size() <= longest_record) record = engine::json::from_text<CountdownRecord>(text, &error);
  // Text can parse and still hold no usable instant. Such a record is rejected here, since
  // `GetDateTarget` would otherwise fall back to now and the countdown would pass as finished.
  if (record && !record->has_target()) {
    error = "no readable target";
    record.reset();
  }
  if (!record) engine::log::warning(fmt::format("Countdown \"{}\" unreadable ({}); it starts over", key, error));
  return record;
}
