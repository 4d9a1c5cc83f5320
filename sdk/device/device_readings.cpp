/*
 * Answers questions about memory and battery from one of two sources. SystemReadings checks on
 * each memory or battery call whether the device profile has a section for the subject and, if so,
 * hands over to its inner ProfileReadings; otherwise it parses small text reports below its root
 * folder. The game's own memory and the battery temperature skip that check and come from the
 * reports. The reader in use sits in a slot held by the engine, filled by an install or by the
 * first lookup.
 */
#include "sdk/device/device_readings.hpp"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/engine.hpp"
#include "engine/device/device_profile.hpp"
#include "engine/device/device_readings.hpp"

namespace sdk {

namespace {

struct ReadingsSlot {
  std::unique_ptr<DeviceReadings> readings;
};

std::optional<std::string> first_line(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  return line;
}

// Reads the digits at the start of the text and ignores what follows, so "47abc" gives 47. Empty
// text, a leading space or a number too large for the type gives nothing.
std::optional<long long> whole_number(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr == text.data()) return std::nullopt;
  return value;
}

// The first supply the kernel calls a battery; mains adapters and peripherals are skipped.
std::optional<std::filesystem::path> battery_folder(const std::filesystem::path& root) {
  // With the error code a folder that cannot be opened gives an empty loop instead of an
  // exception, so such a machine simply has no battery.
  std::error_code ec;
  const std::filesystem::path supplies = root / "sys/class/power_supply";
  for (const auto& entry : std::filesystem::directory_iterator(supplies, ec)) {
    if (first_line(entry.path() / "type") == std::optional<std::string>("Battery")) return entry.path();
  }
  return std::nullopt;
}

}  // namespace

std::optional<long long> ProfileReadings::free_memory_mb() {
  return engine_.service<engine::SystemMemory>().free_mb();
}

std::optional<long long> ProfileReadings::total_memory_mb() {
  return engine_.service<engine::SystemMemory>().total_mb();
}

std::optional<BatteryReading> ProfileReadings::battery() {
  const engine::Battery& b = engine_.service<engine::Battery>();
  return BatteryReading{b.level(), b.status() == engine::BatteryStatus::Discharging};
}

bool SystemReadings::profile_has(const char* section) const {
  return !engine_.service<engine::DeviceProfile>().section(section).is_null();
}

// A "Key:   1234 kB" line of a kernel report, in MB.
std::optional<long long> SystemReadings::kilobytes_mb(const std::string& file, const std::string& key) const {
  std::ifstream in(std::filesystem::path(root_) / file);
  std::string line;
  while (std::getline(in, line)) {
    // The colon belongs to the match so that a longer key beginning with the same letters is not
    // taken, and position 0 limits the search to the start of the line.
    if (line.rfind(key + ":", 0) != 0) continue;
    std::istringstream fields(line.substr(key.size() + 1));
    // The stream skips the padding before the figure. The division rounds down: 8123456 kB gives
    // 7933 MB.
    long long kilobytes = -1;
    if (fields >> kilobytes && kilobytes >= 0) return kilobytes / 1024;
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<long long> SystemReadings::free_memory_mb() {
  if (profile_has("memory")) return profile_.free_memory_mb();
  return kilobytes_mb("proc/meminfo", "MemAvailable");
}

std::optional<long long> SystemReadings::total_memory_mb() {
  if (profile_has("memory")) return profile_.total_memory_mb();
  return kilobytes_mb("proc/meminfo", "MemTotal");
}

// An unreadable report gives 0, the same answer as less than one megabyte.
long long SystemReadings::game_memory_mb() { return kilobytes_mb("proc/self/status", "VmRSS").value_or(0); }

std::optional<BatteryReading> SystemReadings::battery() {
  if (profile_has("battery")) return profile_.battery();
  const auto folder = battery_folder(root_);
  if (!folder) return std::nullopt;
  // Without a usable capacity there is no reading at all, whereas a missing status only counts as
  // not discharging. A capacity of 85 becomes a level of 0.85.
  const auto capacity = first_line(*folder / "capacity");
  const auto percent = capacity ? whole_number(*capacity) : std::nullopt;
  if (!percent || *percent < 0 || *percent > 100) return std::nullopt;
  const auto status = first_line(*folder / "status");
  return BatteryReading{static_cast<float>(*percent) / 100.f,
                        status == std::optional<std::string>("Discharging")};
}

std::optional<float> SystemReadings::battery_temperature_c() {
  const auto folder = battery_folder(root_);
  if (!folder) return std::nullopt;
  const auto temp = first_line(*folder / "temp");
  const auto tenths = temp ? whole_number(*temp) : std::nullopt;
  if (!tenths) return std::nullopt;
  // The file counts in tenths of a degree, so 312 is 31.2.
  return static_cast<float>(*tenths) / 10.f;
}

DeviceReadings& device_readings(engine::Engine& engine) {
  ReadingsSlot& slot = engine.service<ReadingsSlot>();
  if (!slot.readings) slot.readings = std::make_unique<ProfileReadings>(engine);
  return *slot.readings;
}

// Replacing the reader destroys the previous one, so a reference obtained earlier from
// device_readings must not be used afterwards. Installing null makes the next lookup create
// profile readings.
void install_device_readings(engine::Engine& engine, std::unique_ptr<DeviceReadings> readings) {
  engine.service<ReadingsSlot>().readings = std::move(readings);
}

}  // namespace sdk
