#pragma once
// A countdown kept in the settings store: one target moment in the binary instant form, stored as
// {"_DateTimeLimit":"<digits>"}. Chest slots use TimeStruct, the daily missions RewardTimeStruct;
// ShopTimeStruct has the same layout for the shop's own countdowns.
//
// The remaining-time texts show the components of the span (minutes 0-59, hours 0-23 ...), two
// digits each, without a sign: a countdown that is overdue shows how long ago it fell due.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/json/field.hpp"
#include "game/rewards/stored_time.hpp"

class CountdownRecord {
 public:
  std::string _DateTimeLimit;

  CountdownRecord() = default;
  // Stamps the record with the current moment first, then with `target`.
  explicit CountdownRecord(stored_time::LocalTime target);

  void SaveNewDateTimeTarget(stored_time::LocalTime target);

  // A record whose target does not read as a moment behaves as due now.
  stored_time::LocalTime GetDateTarget() const;
  stored_time::Span GetRemainingTime() const;
  bool CanBeUsed() const;
  bool CanBeUsedIn(double seconds) const;
  double GetTotalSeconds() const;
  int GetDay() const;

  std::string GetRemainingTimeString() const;       // mm:ss
  std::string GetRemainingTimeStringHours() const;  // hh:mm:ss
  std::string GetRemainingTimeStringDays() const;   // dd:hh:mm
  std::string GetRemainingTimeOnlySeconds() const;  // ss

  bool has_target() const;
  // Compact JSON text of the one field.
  std::string to_text() const;

  static constexpr auto fields() {
    return std::tuple{engine::json::field("_DateTimeLimit", &CountdownRecord::_DateTimeLimit)};
  }
};

// Nullopt (and one log line naming `key`) when the text is not a record with a readable target.
std::optional<CountdownRecord> parse_countdown(std::string_view text, std::string_view key);

// The remaining span as the four texts show it.
std::string format_minutes_seconds(stored_time::Span span);
std::string format_hours(stored_time::Span span);
std::string format_days(stored_time::Span span);
std::string format_seconds(stored_time::Span span);

struct TimeStruct : CountdownRecord {
  using CountdownRecord::CountdownRecord;
  TimeStruct() = default;
  explicit TimeStruct(CountdownRecord base) : CountdownRecord(std::move(base)) {}
};
struct RewardTimeStruct : CountdownRecord {
  using CountdownRecord::CountdownRecord;
  RewardTimeStruct() = default;
  explicit RewardTimeStruct(CountdownRecord base) : CountdownRecord(std::move(base)) {}
};
struct ShopTimeStruct : CountdownRecord {
  using CountdownRecord::CountdownRecord;
  ShopTimeStruct() = default;
  explicit ShopTimeStruct(CountdownRecord base) : CountdownRecord(std::move(base)) {}
};
