/*
 * Rates the device by free memory and frame rate and applies matching engine settings, while a
 * separate battery check can switch to a saving mode. One instance is kept across scenes; its
 * per-frame step runs the periodic rating, the one-time set-up and the battery check. Ratings made
 * here only move downwards from UnDefined, so a level once lost does not return. The low-battery
 * flag is shared: while it is set, rating and resolution changes are skipped. Listeners hear of
 * new levels through QualityChaged.
 */
#include "game/shell/quality_adjuster.hpp"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/device/application.hpp"
#include "engine/device/audio_listener.hpp"
#include "engine/device/quality_settings.hpp"
#include "game/ads/orvanta.hpp"
#include "game/core/run_scoped.hpp"
#include "game/services/analytics_reach.hpp"
#include "game/services/firebase_manager.hpp"
#include "sdk/device/device_readings.hpp"

using Level = QualityAdjuster::DeviceQualityLevel;

namespace {

RunScoped<QualityAdjuster*> instance;

constexpr long long bytes_per_mb = 1024 * 1024;
constexpr int battery_saving_frame_rate = 30;

const QualityAdjuster::LevelSettings poor{0, 3, false, 0, 0, 30};
const QualityAdjuster::LevelSettings low{2, 3, false, 0, 0, 30};
const QualityAdjuster::LevelSettings medium{5, 2, true, 0, 0, 45};
const QualityAdjuster::LevelSettings high{20, 1, true, 2, 0, 60};
const QualityAdjuster::LevelSettings ultra{30, 0, true, 2, 1, 60};

// Levels compare by their numbers: UnDefined sits above every real level.
bool above(Level a, Level b) { return static_cast<int>(a) > static_cast<int>(b); }

}  // namespace

// There is no default case: UnDefined and numbers outside the enum both reach the last return.
const char* to_string(Level level) {
  switch (level) {
    case Level::Poor: return "Poor";
    case Level::Low: return "Low";
    case Level::Medium: return "Medium";
    case Level::High: return "High";
    case Level::UltraHigh: return "UltraHigh";
    case Level::UnDefined: break;
  }
  return "UnDefined";
}

// Makes no instance of its own. Before on_created has filled the slot, it searches the scene's
// objects and returns the first live match without adopting it; the result is null when there is
// no engine or no match.
QualityAdjuster* QualityAdjuster::Instance() {
  if (QualityAdjuster* live = instance.get()) return live;
  engine::Engine* e = engine::Engine::current_or_null();
  if (!e) return nullptr;
  QualityAdjuster* found = nullptr;
  e->for_each_object([&found](engine::GameObject& object) {
    if (!found && !object.pending_destroy()) found = object.get_component<QualityAdjuster>();
  });
  return found;
}

void QualityAdjuster::on_created() {
  // A second adjuster, for example from a scene loaded again, removes its whole game object and
  // leaves the kept one in charge.
  if (instance.get() && instance.get() != this) {
    engine().destroy(&game_object());
    return;
  }
  instance = this;
  adopted = true;
  // Looks the adjuster up on every call and captures nothing, so the hook stays valid after this
  // instance is destroyed and then answers false.
  FirebaseManager::Instance().deviceQualityIsPoor = [] {
    const QualityAdjuster* live = Instance();
    return live && live->CurrentQuality == Level::Poor;
  };
  engine().keep_across_loads(&game_object());
}

void QualityAdjuster::on_first_frame() {
  // The native size, taken before anything lowers the resolution. Halving and restoring both start
  // from these two numbers.
  width = engine().screen().width();
  height = engine().screen().height();
}

void QualityAdjuster::on_frame() {
  const FirebaseManager& firebase = FirebaseManager::Instance();
  // Either switch being off stops the whole step, battery checks and the first notification
  // included.
  if (!firebase.EnableQualityAdjuster || !firebase.KeepCheckingQuality) return;
  const double now = engine().time().time();
  if (now - lastCheckTime > checkInterval) {
    const double smoothed = engine().time().smooth_delta_time();
    // A smoothed frame time of 0.02 s gives 50. With zero there is nothing to divide by, so the
    // last average stays.
    if (smoothed > 0) averageFrameRate = static_cast<int>(std::nearbyint(1.0 / smoothed));
    log(fmt::format("Average FPS: {}", averageFrameRate));
    AdjustQualitySettings();
    lastCheckTime = now;
  }
  // The first pass rates at once, without waiting for an interval. It is also where the low-memory
  // listener is attached, so a device with checking switched off never subscribes.
  if (!DoOnce) {
    DoOnce = true;
    AdjustQualitySettings();
    CheckBatteryStatus();
    lastBatteryCheckTime = now;
    lowMemoryListener = engine().service<engine::Application>().low_memory.add([this] { on_low_memory(); });
    listeningForLowMemory = true;
  } else if (now - lastBatteryCheckTime >= batteryCheckInterval) {
    lastBatteryCheckTime = now;
    CheckBatteryStatus();
  }
  // Gives a listener attached after the first rating the current level, once. A listener that was
  // there earlier has already heard it from apply and hears the same level again.
  if (QualityChaged && !iscalled) {
    iscalled = true;
    QualityChaged(CurrentQuality);
  }
}

void QualityAdjuster::on_destroyed() {
  stop_listening_for_low_memory();
  if (adopted && instance.get() == this) instance = nullptr;
}

void QualityAdjuster::AdjustQualitySettings() {
  // Battery-saving mode has set its own frame rate and resolution; a rating now would overwrite
  // them.
  if (isBatteryLow) return;
  sdk::DeviceReadings& readings = sdk::device_readings(engine());
  // A total the system does not report counts as 0.
  totalMemory = static_cast<int>(readings.total_memory_mb().value_or(0));
  usedMemory = readings.game_memory_mb();
  availableMemory = totalMemory - usedMemory;
  log(fmt::format("Total Memory: {} MB, Used Memory: {} MB, Available Memory: {} MB", totalMemory, usedMemory,
                  availableMemory));
  const long long free_ram = GetFreeRAM();
  // The system's own free figure wins over total minus used, which ignores the memory other apps
  // take; -1 marks it as not reported.
  availableMemory = free_ram == -1 ? totalMemory - usedMemory : free_ram;
  deviceTemp = GetDeviceTemperature();
  log(
      fmt::format("Device Actual Total Memory is {} and used memory is {} and Available Memory is {} "
                  "Temprature is {} and Current Quality is {}",
                  totalMemory, usedMemory, availableMemory, deviceTemp, to_string(CurrentQuality)));

  const long long m = availableMemory;
  bool changed = false;
  // The first matching band decides, and it acts only if the current level is higher. A Medium
  // device whose free memory climbs into the High band therefore stays Medium. UnDefined is above
  // every level, so the first rating applies whichever band it lands in. Frame rate can push a
  // device down to Low but not to Poor, which depends on memory alone.
  if (m < PoorMemoryThreshold) {
    if (CurrentQuality != Level::Poor) {
      SetPoorQuality();
      send_quality_event("PoorQuality", m);
      log(fmt::format("Applying poor-quality settings due to low memory {} or FPS drop {}.", m,
                      averageFrameRate));
      AdjustDynamicResolution();
      changed = true;
    }
  } else if (m < lowMemoryThreshold || averageFrameRate < minTargetFrameRate) {
    if (above(CurrentQuality, Level::Low)) {
      SetLowQuality();
      send_quality_event("LowQuality", m);
      log(fmt::format("Applying low-quality settings due to low memory {} or FPS drop {}.", m,
                      averageFrameRate));
      AdjustDynamicResolution();
      changed = true;
    }
  } else if (m < mediumMemoryThreshold) {
    if (above(CurrentQuality, Level::Medium)) {
      SetMediumQuality();
      send_quality_event("MedQuality", m);
      log("Applying medium-quality settings.");
      changed = true;
    }
  } else if (m < highMemoryThreshold) {
    if (above(CurrentQuality, Level::High)) {
      SetHighQuality();
      send_quality_event("HighQuality", m);
      log("Applying high-quality settings.");
      changed = true;
    }
  } else if (CurrentQuality == Level::UnDefined) {
    // Reached only by a device not rated before, as any lower level is kept.
    SetUltraQuality();
    send_quality_event("UltraQuality", m);
    log("Applying ultra-quality settings.");
    changed = true;
  }
  if (!changed) log(fmt::format("Quality Settings Remains Unchanged to {}", to_string(CurrentQuality)));
}

// Keeps the full settings in applied and passes anti-aliasing, vsync and frame rate to the engine.
// The listener is called last, so it already sees the new CurrentQuality and applied values.
void QualityAdjuster::apply(Level level, const LevelSettings& settings) {
  applied = settings;
  auto& quality = engine().service<engine::QualitySettings>();
  quality.set_anti_aliasing(settings.antiAliasing);
  quality.set_vsync_count(settings.vSyncCount);
  engine().service<engine::Application>().target_frame_rate = settings.targetFrameRate;
  CurrentQuality = level;
  if (QualityChaged) QualityChaged(level);
}

void QualityAdjuster::SetPoorQuality() {
  apply(Level::Poor, poor);
  log("Setting POOR QUALITY...");
}
void QualityAdjuster::SetLowQuality() { apply(Level::Low, low); }
void QualityAdjuster::SetMediumQuality() { apply(Level::Medium, medium); }
void QualityAdjuster::SetHighQuality() { apply(Level::High, high); }
void QualityAdjuster::SetUltraQuality() { apply(Level::UltraHigh, ultra); }

void QualityAdjuster::send_quality_event(const char* name, long long memory) {
  // Analytics must not break a rating: standard exceptions end in the log, and nothing is sent
  // while Firebase is not ready.
  try {
    if (!FirebaseManager::Instance().isFirebaseOkToUse()) return;
    analytics_reach::firebase().log_event(name, {{"AvaileableMemory", memory}});
  } catch (const std::exception& e) {
    log(fmt::format("Exeption Logging Quality event {}", e.what()));
  }
}

void QualityAdjuster::AdjustDynamicResolution() {
  if (isBatteryLow) return;
  auto& quality = engine().service<engine::QualitySettings>();
  // The gap between the two limits keeps the resolution from flipping back and forth. With a
  // minimum of 30, an average of 24 lowers it, 25 to 30 changes nothing and 31 restores it.
  // lowResolution makes each switch happen once.
  if (averageFrameRate < minTargetFrameRate - 5 && !lowResolution) {
    quality.set_resolution(width / 2, height / 2, true);
    log(fmt::format("Lowering resolution for SRP to {}x{}", width / 2, height / 2));
    lowResolution = true;
    if (ResolutionChanged) ResolutionChanged(true);
  } else if (averageFrameRate > minTargetFrameRate && lowResolution) {
    quality.set_resolution(width, height, true);
    log("Restoring resolution for SRP to native resolution.");
    lowResolution = false;
    if (ResolutionChanged) ResolutionChanged(false);
  }
}

void QualityAdjuster::CheckBatteryStatus() {
  const auto battery = sdk::device_readings(engine()).battery();
  // No battery (a desktop on mains) counts as charged, said once.
  if (!battery && !std::exchange(reportedNoBattery, true))
    log("Failed to get battery status: the system reports no battery");
  // Only a draining battery counts as low, so a phone on its charger at 5% is rated as usual.
  if (battery && battery->discharging && battery->level < lowBatteryLevel) {
    isBatteryLow = true;
    EnableBatterySavingMode();
    log("Battery level is low. Enabling battery-saving mode.");
  } else {
    // Has to be cleared before the call below, which returns at once while the flag is set.
    isBatteryLow = false;
    AdjustQualitySettings();
    log("Battery level is sufficient. Restoring standard quality settings.");
  }
}

void QualityAdjuster::EnableBatterySavingMode() {
  engine().service<engine::QualitySettings>().set_vsync_count(0);
  engine().service<engine::Application>().target_frame_rate = battery_saving_frame_rate;
  // Half the native size, not half the current one: a 1080 by 1920 screen stays at 540 by 960
  // however often a low battery is found.
  engine().service<engine::QualitySettings>().set_resolution(width / 2, height / 2, true);
  auto& listener = engine().service<engine::AudioListener>();
  listener.set_paused(true);
  listener.set_volume(0);
  log("Battery-saving mode enabled.");
}

void QualityAdjuster::on_low_memory() {
  log("Low memory warning received.");
  // A Poor device stays Poor: the warning must not wake the services a Poor rating stopped.
  if (above(CurrentQuality, Level::Low)) SetLowQuality();
  // Nothing here collects garbage; dropping the listener is what the warning leaves to do.
  stop_listening_for_low_memory();
}

// Called after a memory warning and again on destruction; the flag turns the second call into
// nothing, so the same id is not removed twice.
void QualityAdjuster::stop_listening_for_low_memory() {
  if (!listeningForLowMemory) return;
  listeningForLowMemory = false;
  engine().service<engine::Application>().low_memory.remove(lowMemoryListener);
}

long long QualityAdjuster::GetFreeRAM() {
  // Tests whether there is a reading, not its value, so 0 MB free is passed on as a real figure.
  if (const auto free_mb = sdk::device_readings(engine()).free_memory_mb()) return *free_mb;
  // exchange returns the old flag and sets it: the first miss goes on to the log line, later ones
  // leave here silently.
  if (std::exchange(reportedNoFreeRam, true)) return -1;
  log("Failed to get available RAM: the system reports no available memory");
  return -1;
}

// The temperature is stored and logged, but no rating depends on it.
float QualityAdjuster::GetDeviceTemperature() {
  if (const auto celsius = sdk::device_readings(engine()).battery_temperature_c()) return *celsius;
  // A machine without a battery never has a temperature: said once, not every rating.
  if (std::exchange(reportedNoTemperature, true)) return -1;
  log("Failed to get device temperature: the system reports no battery temperature");
  return -1;
}

void QualityAdjuster::log(const std::string& msg) const {
  Orvanta::Instance().log("Quality Adjuster:: " + msg);
}
