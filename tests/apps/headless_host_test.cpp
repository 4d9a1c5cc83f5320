// The headless host restarts the app on the same data folder and the same device: what was saved
// and what the device reports survive; what was never saved dies with a crash.

#include "apps/headless_host.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/probes.hpp"
#include "engine/device/application.hpp"
#include "engine/device/device_profile.hpp"
#include "engine/device/device_readings.hpp"
#include "engine/device/wall_clock.hpp"
#include "engine/store/settings_store.hpp"

namespace {

// Starts a host on a folder named after the running test, so tests do not share saved data.
class HeadlessHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder =
        std::filesystem::temp_directory_path() /
        ("findables-host-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left behind.
    std::filesystem::remove_all(folder);
    findables::AppOptions options;
    options.data_dir = folder;
    host = std::make_unique<findables::HeadlessHost>(options, std::make_shared<engine::log::RingSink>());
    std::string error;
    ASSERT_TRUE(host->start(error)) << error;
  }
  void TearDown() override {
    // The host goes first, so the app is closed before its folder is deleted.
    host.reset();
    std::filesystem::remove_all(folder);
  }

  // These helpers ask the host again on each call, so they reach the engine that is current after
  // a restart or crash.
  engine::store::SettingsStore& store() { return host->engine().service<engine::store::SettingsStore>(); }
  engine::DeviceProfile& device() { return host->engine().service<engine::DeviceProfile>(); }
  std::string clock() {
    return engine::format_date_time(host->engine().service<engine::WallClock>().now_local());
  }

  std::filesystem::path folder;
  std::unique_ptr<findables::HeadlessHost> host;
};

TEST_F(HeadlessHostTest, RestartKeepsWhatWasWrittenAndACrashKeepsOnlyWhatWasSaved) {
  store().set_int("Saved", 1);
  store().save();
  store().set_int("Unsaved", 2);
  host->restart();
  EXPECT_EQ(store().get_int("Saved"), 1);
  EXPECT_EQ(store().get_int("Unsaved"), 2) << "closing the game saves the store";

  store().set_int("Saved", 3);
  store().save();
  // Set after the last save, so the crash loses the 4 and the 2 saved by the earlier restart comes
  // back.
  store().set_int("Unsaved", 4);
  host->crash();
  EXPECT_EQ(store().get_int("Saved"), 3);
  EXPECT_EQ(store().get_int("Unsaved"), 2);
}

TEST_F(HeadlessHostTest, TheDeviceKeepsItsClockNetworkAndReadingsAcrossRestartsAndCrashes) {
  device().set_clock(*engine::parse_date_time("2026-03-01T08:00:00"));
  // 25 hours after 08:00 is 09:00 on the next day, and the 60 frames below add the one second in
  // the expected 09:00:01.
  device().advance_clock(std::chrono::hours{25});
  device().set_network(false);
  device().set_free_memory_mb(300);
  device().set_battery(15, true);
  device().set_ad_fill("max", false);
  for (int i = 0; i < 60; ++i) host->step_frame();
  const std::string before = clock();
  ASSERT_EQ(before, "2026-03-02T09:00:01");

  // Both endings run in turn on the same host, so the crash is tested on an app that has already
  // been restarted once.
  for (auto end : {&findables::HeadlessHost::restart, &findables::HeadlessHost::crash}) {
    (host.get()->*end)();
    engine::Engine& e = host->engine();
    // The clock runs on from where it was; a reopened game never sees time go back.
    EXPECT_EQ(clock(), before);
    EXPECT_EQ(e.service<engine::Application>().internet_reachability(),
              engine::NetworkReachability::NotReachable);
    EXPECT_EQ(e.service<engine::SystemMemory>().free_mb(), 300);
    EXPECT_TRUE(e.service<engine::Battery>().charging());
    EXPECT_FALSE(device().ad_fill("max"));
  }
}

TEST_F(HeadlessHostTest, ARemoteValueOfStrayBytesSurvivesRestartsAndCrashes) {
  auto& probes = host->engine().service<engine::Probes>();
  ASSERT_TRUE(probes.set_remote);
  // The byte C3 opens a two-byte UTF-8 sequence, but 28 is a plain "(" and cannot continue it. An
  // empty result means the value was accepted.
  EXPECT_EQ(probes.set_remote("firebase", "AdsConfig", "{\"on\": \"\xC3\x28\"}"), "");
  for (auto end : {&findables::HeadlessHost::restart, &findables::HeadlessHost::crash}) {
    ASSERT_NO_THROW((host.get()->*end)());
    for (int i = 0; i < 30; ++i) host->step_frame();
    const auto& values = device().section("remote_config")["firebase"]["values"];
    // Only the stray byte becomes the replacement character (EF BF BD); the "(" after it stays.
    // The value has to be valid text by now, since the JSON library by default throws when it
    // writes out invalid UTF-8.
    EXPECT_EQ(values["AdsConfig"], "{\"on\": \"\xEF\xBF\xBD(\"}");
  }
}

}  // namespace
