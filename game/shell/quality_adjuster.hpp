#pragma once
// Rates the device by its free memory and measured frame rate and applies one of five graphics
// levels; halves the resolution when the frame rate sags and saves the battery when it runs low.
// Its level also gates the analytics and ad services on a Poor device. Ratings only ever lower
// the level: a device that struggled once is not trusted with more again in the same run.

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

class QualityAdjuster : public engine::Component {
 public:
  enum class DeviceQualityLevel { Poor = 1, Low = 2, Medium = 3, High = 4, UltraHigh = 5, UnDefined = 6 };

  // The live adjuster; the first one found among the live objects when none is recorded.
  static QualityAdjuster* Instance();

  DeviceQualityLevel CurrentQuality = DeviceQualityLevel::UnDefined;
  long long usedMemory = 0;
  long long availableMemory = 0;
  int totalMemory = 0;
  double checkInterval = 30;
  double lastCheckTime = 0;
  int minTargetFrameRate = 30;
  long long PoorMemoryThreshold = 500;
  long long lowMemoryThreshold = 1000;
  long long mediumMemoryThreshold = 2000;
  long long highMemoryThreshold = 3000;
  int width = 0, height = 0;
  int averageFrameRate = 31;
  bool isBatteryLow = false;
  bool DoOnce = false;
  float deviceTemp = 0;
  std::function<void(DeviceQualityLevel)> QualityChaged;
  std::function<void(bool)> ResolutionChanged;
  bool iscalled = false;
  bool lowResolution = false;

  // What a level applies. The game draws flat sprites, so only vertical sync, anti-aliasing and the
  // frame rate change pixels; the rest is kept for the record and the dumps.
  struct LevelSettings {
    float shadowDistance = 0;
    int mipmapLevelsDropped = 0;
    bool anisotropicFiltering = false;
    int antiAliasing = 0;
    int vSyncCount = 0;
    int targetFrameRate = 60;
  };
  LevelSettings applied;

  static constexpr double batteryCheckInterval = 70;
  static constexpr float lowBatteryLevel = 0.2f;

  void AdjustQualitySettings();
  DeviceQualityLevel getDeviceQuality() const { return CurrentQuality; }
  void SetPoorQuality();
  void SetLowQuality();
  void SetMediumQuality();
  void SetHighQuality();
  void SetUltraQuality();
  void CheckBatteryStatus();
  void EnableBatterySavingMode();
  void AdjustDynamicResolution();
  void resetCustomActionCallBack() { iscalled = false; }
  long long GetFreeRAM();
  float GetDeviceTemperature();

 protected:
  void on_created() override;
  void on_first_frame() override;
  void on_frame() override;
  void on_destroyed() override;

 private:
  void apply(DeviceQualityLevel level, const LevelSettings& settings);
  void send_quality_event(const char* name, long long memory);
  void on_low_memory();
  void stop_listening_for_low_memory();
  void log(const std::string& msg) const;

  double lastBatteryCheckTime = 0;
  engine::Event<>::Id lowMemoryListener = 0;
  bool listeningForLowMemory = false;
  bool adopted = false;
  bool reportedNoFreeRam = false;
  bool reportedNoTemperature = false;
  bool reportedNoBattery = false;
};

const char* to_string(QualityAdjuster::DeviceQualityLevel level);
