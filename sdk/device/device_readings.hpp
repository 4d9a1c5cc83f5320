#pragma once
// What the device tells the quality adjuster about itself: free memory, total memory, battery
// level and charging state, battery temperature. A reading the device cannot give comes back
// empty, and the caller falls back.
//
// The desktop reads the machine (the kernel's memory and power-supply reports); whatever the
// device profile or the automation commands say about memory or battery wins over the machine,
// so tests and scenarios get the device they describe.

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class Engine;
}

namespace sdk {

struct BatteryReading {
  float level = 1;  // 0..1
  bool discharging = false;
};

class DeviceReadings {
 public:
  virtual ~DeviceReadings() = default;
  virtual std::optional<long long> free_memory_mb() = 0;
  virtual std::optional<long long> total_memory_mb() = 0;
  // What the game itself holds.
  virtual long long game_memory_mb() = 0;
  virtual std::optional<BatteryReading> battery() = 0;
  virtual std::optional<float> battery_temperature_c() = 0;
};

// Reads only what the engine's device services hold (the profile and the commands set them).
class ProfileReadings final : public DeviceReadings {
 public:
  explicit ProfileReadings(engine::Engine& engine) : engine_(engine) {}
  std::optional<long long> free_memory_mb() override;
  std::optional<long long> total_memory_mb() override;
  long long game_memory_mb() override { return 0; }
  std::optional<BatteryReading> battery() override;
  std::optional<float> battery_temperature_c() override { return std::nullopt; }

 private:
  engine::Engine& engine_;
};

// The machine's own figures under `root` (normally "/"), unless the profile has a memory or
// battery section.
class SystemReadings final : public DeviceReadings {
 public:
  SystemReadings(engine::Engine& engine, std::string root = "/")
      : engine_(engine), profile_(engine), root_(std::move(root)) {}
  std::optional<long long> free_memory_mb() override;
  std::optional<long long> total_memory_mb() override;
  long long game_memory_mb() override;
  std::optional<BatteryReading> battery() override;
  std::optional<float> battery_temperature_c() override;

 private:
  bool profile_has(const char* section) const;
  std::optional<long long> kilobytes_mb(const std::string& file, const std::string& key) const;

  engine::Engine& engine_;
  ProfileReadings profile_;
  std::string root_;
};

// The engine's reader: the one installed, or profile readings.
DeviceReadings& device_readings(engine::Engine& engine);
void install_device_readings(engine::Engine& engine, std::unique_ptr<DeviceReadings> readings);

}  // namespace sdk
