#pragma once
// The device's wall clock: local and UTC "now" with the local offset. It starts at whatever the
// app gives it (the system time read once on the desktop, the profile's clock or a fixed morning
// headless), then runs with the engine's real time, so headless runs see the same dates on
// every run. Tests and scenarios set it and jump it ("clock +25h" is tomorrow).
//
// Whole seconds only: the game compares days and shows countdowns, nothing finer.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Engine;

using LocalSeconds = std::chrono::local_seconds;
using UtcSeconds = std::chrono::sys_seconds;

// "YYYY-MM-DDTHH:MM:SS", exactly; anything else (including 2026-02-30) is rejected.
std::optional<LocalSeconds> parse_date_time(std::string_view text);
std::string format_date_time(LocalSeconds t);
std::string format_date_time(UtcSeconds t);
// "90s", "15m", "25h", "2d", optionally signed ("+25h", "-1d").
std::optional<std::chrono::seconds> parse_duration(std::string_view text);

class WallClock {
 public:
  static constexpr std::string_view default_start = "2026-01-05T09:00:00";

  explicit WallClock(Engine& engine);
  WallClock(Engine& engine, LocalSeconds start, std::chrono::minutes utc_offset);

  LocalSeconds now_local() const;
  UtcSeconds now_utc() const;
  std::chrono::minutes utc_offset() const { return utc_offset_; }
  // The local reading stays; UTC moves (the device changed its time zone).
  void set_utc_offset(std::chrono::minutes offset) { utc_offset_ = offset; }

  void set_local(LocalSeconds t);
  void advance(std::chrono::seconds by);

 private:
  double real_now() const;

  Engine& engine_;
  LocalSeconds anchor_local_;
  double anchor_real_ = 0;  // real time at which the clock read anchor_local_
  std::chrono::minutes utc_offset_{0};
};

}  // namespace engine
