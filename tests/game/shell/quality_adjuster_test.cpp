/*
 * Tests how the device is rated into quality levels from free memory and frame rate, and what
 * follows from a rating: frame-rate target, vsync, anti-aliasing, resolution and the gate that
 * stops the services. The fixture installs readings it can change, waits for remote configuration,
 * then creates the adjuster. Tests either set the readings and call the adjuster directly, or let
 * simulated time pass to reach its periodic checks. The level persists between ratings, so the
 * order of calls within a test matters.
 */
#include "game/shell/quality_adjuster.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/device/application.hpp"
#include "engine/device/audio_listener.hpp"
#include "engine/device/quality_settings.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/firebase_manager.hpp"
#include "sdk/device/device_readings.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace {

using Level = QualityAdjuster::DeviceQualityLevel;

// A device whose every reading the test sets.
class SetReadings final : public sdk::DeviceReadings {
 public:
  // Empty means the device gives no free-memory figure, which sends the rating to its fallback.
  std::optional<long long> free_mb = 2500;
  long long total_mb = 4096;
  long long game_mb = 200;
  // The charge is a fraction of full; the flag is true while discharging.
  std::optional<sdk::BatteryReading> charge = sdk::BatteryReading{0.9f, true};

  std::optional<long long> free_memory_mb() override { return free_mb; }
  std::optional<long long> total_memory_mb() override { return total_mb; }
  long long game_memory_mb() override { return game_mb; }
  std::optional<sdk::BatteryReading> battery() override { return charge; }
  std::optional<float> battery_temperature_c() override { return 31.5f; }
};

class QualityAdjusterTest : public services_test::ServicesTest {
 protected:
  // The order matters: readings first, then configuration, then the switches, and the adjuster
  // last so that it starts with all of them in place.
  QualityAdjusterTest() {
    auto owned = std::make_unique<SetReadings>();
    // The plain pointer is taken before ownership moves to the engine, so tests can still change
    // the readings.
    device = owned.get();
    sdk::install_device_readings(engine, std::move(owned));
    // Remote configuration sets the switches when it completes: it goes first, so the test's own
    // switches stand.
    Orvanta::Instance();
    FirebaseManager& firebase = FirebaseManager::Instance();
    // The frame limit keeps a fetch that never completes from hanging the test.
    for (int i = 0; i < 3600 && !logged("FirebaseFetchData RM :Complete"); ++i) engine.step(frame);
    firebase.EnableQualityAdjuster = true;
    firebase.DisableSDKOnLowMemory = true;
    adjuster = engine.create("QualityAdjuster")->add_component<QualityAdjuster>();
    // Both callbacks are attached before the adjuster's first frame, so no change is missed.
    adjuster->QualityChaged = [this](Level level) { told.push_back(level); };
    adjuster->ResolutionChanged = [this](bool lowered) { resolution_told.push_back(lowered); };
    engine.step(frame);
  }
  // Runs one rating at once, without waiting for the period. The default of 31 frames a second is
  // just above the limit of 30, so memory alone decides unless a test passes another rate.
  Level rate(long long free_mb, int fps = 31) {
    device->free_mb = free_mb;
    adjuster->averageFrameRate = fps;
    adjuster->AdjustQualitySettings();
    return adjuster->CurrentQuality;
  }
  int target_frame_rate() { return engine.service<engine::Application>().target_frame_rate; }

  // Owned by the engine, not by the fixture.
  SetReadings* device = nullptr;
  QualityAdjuster* adjuster = nullptr;
  // Collects the levels announced through the callback, in order.
  std::vector<Level> told;
  std::vector<bool> resolution_told;
};

// Each memory limit is tried on both sides: 499 MB is Poor and 500 is Low, 999 is Low and 1000 is
// Medium. The last two rows fix the frame-rate limit: with 8000 MB, 29 frames a second still gives
// Low, 30 gives UltraHigh.
TEST_F(QualityAdjusterTest, TheFirstRatingPlacesTheDeviceByItsMemoryBandAndFrameRate) {
  struct Case {
    long long free_mb;
    int fps;
    Level level;
    int target_fps;
    int vsync;
    int anti_aliasing;
  };
  const Case cases[] = {
      {499, 31, Level::Poor, 30, 0, 0},    {500, 31, Level::Low, 30, 0, 0},
      {999, 31, Level::Low, 30, 0, 0},     {1000, 31, Level::Medium, 45, 0, 0},
      {1999, 31, Level::Medium, 45, 0, 0}, {2000, 31, Level::High, 60, 0, 2},
      {2999, 31, Level::High, 60, 0, 2},   {3000, 31, Level::UltraHigh, 60, 1, 2},
      {8000, 29, Level::Low, 30, 0, 0},    {8000, 30, Level::UltraHigh, 60, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.free_mb << " MB at " << c.fps << " fps");
    // Without this the cases would affect each other: a level can only go down, so the first row's
    // Poor would stick for the rest.
    adjuster->CurrentQuality = Level::UnDefined;
    EXPECT_EQ(rate(c.free_mb, c.fps), c.level);
    EXPECT_EQ(target_frame_rate(), c.target_fps);
    EXPECT_EQ(engine.service<engine::QualitySettings>().vsync_count(), c.vsync);
    EXPECT_EQ(engine.service<engine::QualitySettings>().anti_aliasing(), c.anti_aliasing);
    EXPECT_EQ(told.back(), c.level);
  }
}

TEST_F(QualityAdjusterTest, LaterRatingsOnlyEverLowerTheLevel) {
  EXPECT_EQ(rate(2500), Level::High);
  EXPECT_EQ(rate(1500), Level::Medium);
  // The memory has recovered to a figure that rated High before, but the level stays at Medium.
  EXPECT_EQ(rate(2500), Level::Medium);
  EXPECT_TRUE(logged("Quality Adjuster:: Quality Settings Remains Unchanged to Medium"));
  EXPECT_EQ(rate(400), Level::Poor);
  EXPECT_TRUE(logged("Quality Adjuster:: Setting POOR QUALITY..."));
  EXPECT_EQ(rate(900), Level::Poor);
  // Ten frames a second would rate Low at best, which is above Poor, so nothing changes.
  EXPECT_EQ(rate(8000, 10), Level::Poor);
  // Six ratings but three announcements: the callback fires on a change of level, not on every
  // rating.
  EXPECT_EQ(told, (std::vector<Level>{Level::High, Level::Medium, Level::Poor}));
}

TEST_F(QualityAdjusterTest, APoorRatingStopsTheServicesOnlyWithBothSwitches) {
  FirebaseManager& firebase = FirebaseManager::Instance();
  // Both switches are on, yet the gate stays open until the device has been rated Poor.
  EXPECT_FALSE(firebase.isQualityPoor());
  rate(400);
  EXPECT_TRUE(firebase.isQualityPoor());
  EXPECT_TRUE(logged("Device Quality Poor : SDK Working Stopped."));
  // No new rating is needed: the gate reads the switches on each call, so turning one off opens it
  // at once.
  firebase.DisableSDKOnLowMemory = false;
  EXPECT_FALSE(firebase.isQualityPoor());
  // Restored so that the other switch is the single difference in the last check.
  firebase.DisableSDKOnLowMemory = true;
  firebase.EnableQualityAdjuster = false;
  EXPECT_FALSE(firebase.isQualityPoor());
}

TEST_F(QualityAdjusterTest, ASaggingFrameRateHalvesTheResolutionAndOnlyAnotherDropRestoresIt) {
  // Plenty of memory, but 24 frames a second rates Low, whose target is 30. Six short is enough to
  // halve 1080 to 540.
  rate(8000, 24);
  EXPECT_EQ(adjuster->CurrentQuality, Level::Low);
  EXPECT_EQ(engine.screen().width(), 540);
  EXPECT_EQ(engine.screen().height(), 960);
  EXPECT_TRUE(logged("Quality Adjuster:: Lowering resolution for SRP to 540x960"));
  // Low already: the level stays, so the resolution step does not run.
  rate(8000, 35);
  EXPECT_EQ(engine.screen().width(), 540);
  // A drop to Poor runs it again, and the frame rate is fine now.
  rate(400, 35);
  EXPECT_EQ(engine.screen().width(), 1080);
  // Two entries for three ratings: the middle one did not reach the resolution step.
  EXPECT_EQ(resolution_told, (std::vector<bool>{true, false}));
}

TEST_F(QualityAdjusterTest, AFrameRateJustUnderTheMarginKeepsTheResolution) {
  // Five short of the target of 30 is still accepted; the test above, at 24, shows the other side.
  rate(8000, 25);
  EXPECT_EQ(adjuster->CurrentQuality, Level::Low);
  EXPECT_FALSE(adjuster->lowResolution);
  EXPECT_EQ(engine.screen().width(), 1080);
}

// The estimate here is 1700 - 300 = 1400 MB, which falls in the Medium band from 1000 to 1999.
TEST_F(QualityAdjusterTest, WithoutAFreeMemoryFigureTheRatingUsesTotalMinusTheGamesOwnAndSaysSoOnce) {
  device->free_mb.reset();
  device->total_mb = 1700;
  device->game_mb = 300;
  adjuster->AdjustQualitySettings();
  EXPECT_EQ(adjuster->availableMemory, 1400);
  EXPECT_EQ(adjuster->CurrentQuality, Level::Medium);
  // The second rating uses the fallback again but must not repeat the log line.
  adjuster->AdjustQualitySettings();
  EXPECT_EQ(count_logged("Quality Adjuster:: Failed to get available RAM: "), 1);
}

TEST_F(QualityAdjusterTest, ALowBatteryWhileDischargingSavesPowerAndChargingOnlyReRates) {
  auto& listener = engine.service<engine::AudioListener>();
  // Below the limit of 0.2 and discharging: both are needed to start saving power.
  device->charge = sdk::BatteryReading{0.15f, true};
  adjuster->CheckBatteryStatus();
  EXPECT_TRUE(adjuster->isBatteryLow);
  EXPECT_EQ(target_frame_rate(), 30);
  EXPECT_EQ(engine.service<engine::QualitySettings>().vsync_count(), 0);
  EXPECT_EQ(engine.screen().width(), 540);
  EXPECT_TRUE(listener.paused());
  EXPECT_EQ(listener.volume(), 0);
  // While saving, ratings are skipped.
  EXPECT_EQ(rate(400), Level::UnDefined);

  device->charge = sdk::BatteryReading{0.15f, false};
  // The skipped rating left 400 MB in the readings, so the figure is set again before the check
  // that re-rates.
  device->free_mb = 2500;
  adjuster->CheckBatteryStatus();
  EXPECT_FALSE(adjuster->isBatteryLow);
  EXPECT_EQ(adjuster->CurrentQuality, Level::High);
  // Plugging in ends the saving state and rates again, but sound and resolution stay as power
  // saving left them.
  EXPECT_TRUE(listener.paused());
  EXPECT_EQ(listener.volume(), 0);
  EXPECT_EQ(engine.screen().width(), 540);
}

TEST_F(QualityAdjusterTest, TheBatteryBoundaryAndAMissingBattery) {
  struct Case {
    std::optional<sdk::BatteryReading> charge;
    bool saving;
  };
  // The limit itself does not count as low: 0.19 saves, 0.2 does not. The order also matters,
  // since the second row must clear the state that the first one set.
  const Case cases[] = {
      {sdk::BatteryReading{0.19f, true}, true},
      {sdk::BatteryReading{0.2f, true}, false},
      {sdk::BatteryReading{0.05f, false}, false},
      {std::nullopt, false},
  };
  for (const Case& c : cases) {
    device->charge = c.charge;
    adjuster->CheckBatteryStatus();
    EXPECT_EQ(adjuster->isBatteryLow, c.saving);
  }
  // A second check without a battery, to show that the failure is logged once and not each time.
  adjuster->CheckBatteryStatus();
  EXPECT_EQ(count_logged("Quality Adjuster:: Failed to get battery status"), 1);
}

TEST_F(QualityAdjusterTest, ChecksRunOnTheirPeriodsOnlyWhileKeptChecking) {
  // Longer than the 30-second rating period used below, so the silence comes from the switch being
  // off.
  run(40);
  EXPECT_FALSE(logged("Quality Adjuster:: Average FPS"));
  EXPECT_EQ(adjuster->CurrentQuality, Level::UnDefined);

  FirebaseManager::Instance().KeepCheckingQuality = true;
  // Starts the rating period at the current time, so the waits below can be counted from here.
  adjuster->lastCheckTime = engine.time().time();
  engine.step(frame);
  EXPECT_EQ(adjuster->CurrentQuality, Level::High);
  EXPECT_TRUE(logged("Battery level is sufficient."));

  // Changed right after a check, so neither reading takes effect until the next check of its kind.
  device->free_mb = 1500;
  device->charge = sdk::BatteryReading{0.1f, true};
  // Just short of the 30-second period; the 0.2 seconds that follow cross it.
  run(29.9);
  EXPECT_EQ(adjuster->CurrentQuality, Level::High);
  run(0.2);
  EXPECT_TRUE(logged("Quality Adjuster:: Average FPS: 60"));
  EXPECT_EQ(adjuster->CurrentQuality, Level::Medium);
  // Brings the total to about 69.8 seconds without a new battery check; the next 0.3 seconds take
  // it past 70, where the low charge is noticed.
  run(39.7);
  EXPECT_FALSE(adjuster->isBatteryLow);
  run(0.3);
  EXPECT_TRUE(adjuster->isBatteryLow);
}

TEST_F(QualityAdjusterTest, OnlyTheFirstLowMemoryWarningLowersTheLevel) {
  FirebaseManager::Instance().KeepCheckingQuality = true;
  // With checking on, this frame rates the default 2500 MB as High and gives the warning something
  // to lower.
  engine.step(frame);
  EXPECT_EQ(adjuster->CurrentQuality, Level::High);
  auto& application = engine.service<engine::Application>();
  application.notify_low_memory();
  EXPECT_EQ(adjuster->CurrentQuality, Level::Low);
  // Raised by hand, so that a second lowering to Low would be visible.
  adjuster->CurrentQuality = Level::Medium;
  application.notify_low_memory();
  EXPECT_EQ(adjuster->CurrentQuality, Level::Medium);
  EXPECT_EQ(count_logged("Quality Adjuster:: Low memory warning received."), 1);
}

TEST_F(QualityAdjusterTest, ASecondAdjusterRemovesItselfAndTheFirstStaysTheInstance) {
  engine.create("Another")->add_component<QualityAdjuster>();
  // The duplicate is given a frame to remove itself before the instance is compared.
  engine.step(frame);
  EXPECT_EQ(QualityAdjuster::Instance(), adjuster);
}

TEST_F(QualityAdjusterTest, AGoneAdjusterLeavesNoInstanceAndNoPoorGate) {
  rate(400);
  // After the next frame the adjuster pointer must not be used again.
  engine.destroy(&adjuster->game_object());
  engine.step(frame);
  EXPECT_EQ(QualityAdjuster::Instance(), nullptr);
  // The last rating was Poor, but without an instance the gate has to report false instead of
  // relying on the old level.
  EXPECT_FALSE(FirebaseManager::Instance().isQualityPoor());
}

}  // namespace
