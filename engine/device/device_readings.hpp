#pragma once
// Memory and battery as the device reports them. Nothing is measured: the desktop and headless
// runs report what the device profile and the automation commands say, so the game's reactions
// (skipping heavy ads on low memory, say) can be tested.

namespace engine {

class SystemMemory {
 public:
  int free_mb() const { return free_mb_; }
  int total_mb() const { return total_mb_; }
  // Free memory never exceeds the total: raising free above it raises the total too.
  void set_free_mb(int mb) {
    free_mb_ = mb < 0 ? 0 : mb;
    if (free_mb_ > total_mb_) total_mb_ = free_mb_;
  }
  void set_total_mb(int mb) {
    total_mb_ = mb < 0 ? 0 : mb;
    if (free_mb_ > total_mb_) free_mb_ = total_mb_;
  }

 private:
  int free_mb_ = 2048;
  int total_mb_ = 4096;
};

enum class BatteryStatus { Unknown, Charging, Discharging, Full };

class Battery {
 public:
  // 0..1.
  float level() const { return level_; }
  BatteryStatus status() const { return status_; }
  bool charging() const { return status_ == BatteryStatus::Charging; }
  void set(float level, BatteryStatus status) {
    level_ = level < 0 ? 0 : level > 1 ? 1 : level;
    status_ = status;
  }

 private:
  float level_ = 1;
  BatteryStatus status_ = BatteryStatus::Unknown;
};

}  // namespace engine
