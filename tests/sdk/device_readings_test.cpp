/*
 * Checks memory and battery readings against text files laid out like the Linux proc and sys trees
 * under a temporary root, so the kernel of the machine running the tests has no say in the
 * results. Each test writes the files it needs, then builds the readings from the engine and that
 * root and compares the values. The engine takes part because settings in its device profile take
 * precedence over the files.
 */
#include "sdk/device/device_readings.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/device/device_profile.hpp"

namespace {

namespace fs = std::filesystem;

// A machine's kernel reports, laid out under a folder of the test's own.
class SystemReadingsTest : public ::testing::Test {
 protected:
  SystemReadingsTest() {
    const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    root = fs::temp_directory_path() / (std::string("findables_readings_") + test);
    // A run that was killed may have left files behind, and a stale report would turn a missing
    // reading into a present one.
    fs::remove_all(root);
    fs::create_directories(root);
  }
  ~SystemReadingsTest() override { fs::remove_all(root); }
  void write(const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  }
  void write_battery(const std::string& name, const std::string& capacity, const std::string& status) {
    write("sys/class/power_supply/" + name + "/type", "Battery\n");
    write("sys/class/power_supply/" + name + "/capacity", capacity + "\n");
    write("sys/class/power_supply/" + name + "/status", status + "\n");
  }

  fs::path root;
  engine::Engine engine;
};

TEST_F(SystemReadingsTest, ReadsMemoryAndTheBatteryTheKernelReports) {
  write("proc/meminfo",
        "MemTotal:        8048576 kB\nMemFree:          100000 kB\nMemAvailable:    2560000 kB\n");
  write("proc/self/status", "Name:\tfindables\nVmRSS:\t  204800 kB\n");
  // The mains supply sits beside the battery and has no capacity file, so the battery has to be
  // found by what its type file says.
  write("sys/class/power_supply/AC/type", "Mains\n");
  write_battery("BAT0", "15", "Discharging");
  write("sys/class/power_supply/BAT0/temp", "312\n");
  sdk::SystemReadings readings(engine, root.string());
  // Figures are kB divided by 1024 and cut down: 2560000 gives 2500, and 8048576 gives 7859.94,
  // hence 7859. MemFree would have given 97, so this also proves which line is used.
  EXPECT_EQ(readings.free_memory_mb(), 2500);
  EXPECT_EQ(readings.total_memory_mb(), 7859);
  EXPECT_EQ(readings.game_memory_mb(), 200);
  const auto battery = readings.battery();
  ASSERT_TRUE(battery);
  EXPECT_FLOAT_EQ(battery->level, 0.15f);
  EXPECT_TRUE(battery->discharging);
  // The kernel's figure is in tenths of a degree, so 312 reads as 31.2.
  EXPECT_FLOAT_EQ(readings.battery_temperature_c().value_or(0), 31.2f);
}

TEST_F(SystemReadingsTest, MissingOrUnreadableReportsGiveNoReading) {
  sdk::SystemReadings bare(engine, root.string());
  EXPECT_FALSE(bare.free_memory_mb());
  EXPECT_FALSE(bare.battery());
  EXPECT_FALSE(bare.battery_temperature_c());
  EXPECT_EQ(bare.game_memory_mb(), 0);

  // Here the labels and files exist but hold words where numbers belong, which must count as no
  // reading and not as zero.
  write("proc/meminfo", "MemAvailable:    lots kB\n");
  write_battery("BAT0", "full", "Charging");
  sdk::SystemReadings garbled(engine, root.string());
  EXPECT_FALSE(garbled.free_memory_mb());
  EXPECT_FALSE(garbled.battery());
}

TEST_F(SystemReadingsTest, WhatTheProfileSaysWinsOverTheMachine) {
  write("proc/meminfo", "MemTotal:        8048576 kB\nMemAvailable:    2560000 kB\n");
  write_battery("BAT0", "90", "Charging");
  auto& profile = engine.service<engine::DeviceProfile>();
  profile.set_free_memory_mb(400);
  // The files say 90 and charging while the profile says 15 and not charging, so level and
  // direction both show which source won.
  profile.set_battery(15, false);
  sdk::SystemReadings readings(engine, root.string());
  EXPECT_EQ(readings.free_memory_mb(), 400);
  const auto battery = readings.battery();
  ASSERT_TRUE(battery);
  EXPECT_FLOAT_EQ(battery->level, 0.15f);
  EXPECT_TRUE(battery->discharging);
}

}  // namespace
