// The headless demo tells a person what happened in words, read from the game's state: the scenes,
// the level, each find and the end, and none of the developer log.

#include "apps/headless_demo.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "engine/store/data_folder.hpp"
#include "engine/store/settings_store.hpp"

namespace {

class HeadlessDemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder =
        std::filesystem::temp_directory_path() /
        ("findables-demo-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string demo(double seconds) {
    findables::AppOptions options;
    options.data_dir = folder;
    findables::HeadlessHost host(options, std::make_shared<engine::log::RingSink>());
    std::string error;
    EXPECT_TRUE(host.start(error)) << error;
    findables::ScreenshotHost pictures(host);
    std::ostringstream out;
    findables::DemoOptions options_demo;
    options_demo.seconds = seconds;
    EXPECT_EQ(findables::run_demo(host, pictures, options_demo, {}, out), 0);
    return out.str();
  }

  static bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  std::filesystem::path folder;
};

TEST_F(HeadlessDemoTest, AFirstLaunchIsToldFromTheSplashToTheFirstFind) {
  const std::string out = demo(6);
  const char* const lines[] = {
      "0.0 s  started for a new player; progress is kept in ",
      "scene SplashScene opened\n",
      "scene GamePlay opened\n",
      "playing (Regular mode)\n",
      "level Plush_Pals (number 0) started: 50 items to find, with the tutorial\n",
      "4.0 s  found teddy (1 of 50)\n",
      "6.0 s  stopped playing in Plush_Pals, 1 of 50 found; 1 found this run, 1 coins\n",
  };
  std::size_t at = 0;
  for (const char* line : lines) {
    const std::size_t found = out.find(line, at);
    ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << out;
    at = found;
  }
  // The home screen shows for a single frame before the first level takes over: not worth a line.
  EXPECT_FALSE(has(out, "home screen")) << out;
  EXPECT_FALSE(has(out, "Level INdex")) << out;
  EXPECT_FALSE(has(out, "[error]")) << out;
}

TEST_F(HeadlessDemoTest, AReturningPlayerIsToldTheLevelResumedWithItsEarlierFinds) {
  std::filesystem::create_directories(folder);
  {
    engine::store::SettingsStore store(folder / engine::store::settings_file_name);
    store.set_int("TutorialPlayed", 1);
    store.set_int("totalHiddenObjectsFound Level 0", 5);
    store.save();
  }
  const std::string out = demo(6.5);
  EXPECT_TRUE(has(out, "started for a returning player")) << out;
  // The demo player opened the level from its card: no tutorial, and the finds of the last run
  // are not counted again as this run's.
  EXPECT_TRUE(has(out, "level Plush_Pals (number 0) started: 50 items to find, 5 found before\n")) << out;
  EXPECT_TRUE(has(out, "found teddy (6 of 50)\n")) << out;
  EXPECT_TRUE(has(out, "6.5 s  stopped playing in Plush_Pals, 7 of 50 found; 2 found this run")) << out;
}

}  // namespace
