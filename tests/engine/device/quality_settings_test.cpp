/*
 * Checks how QualitySettings selects a level by index, limits its sync and anti-aliasing values,
 * and passes resolution requests on to the engine's screen.
 */
#include "engine/device/quality_settings.hpp"

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"

using namespace engine;

TEST(QualitySettings, LevelsCarryTheirSyncAndAntiAliasingOnlyWhenExpensiveChangesApply) {
  Engine e;
  QualitySettings& q = e.service<QualitySettings>();
  EXPECT_EQ(q.names(), (std::vector<std::string>{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}));
  EXPECT_EQ(q.level_name(), "Ultra");

  q.set_level(0, /*apply_expensive_changes=*/false);
  EXPECT_EQ(q.level_name(), "Very Low");
  EXPECT_EQ(q.vsync_count(), 0);
  EXPECT_EQ(q.anti_aliasing(), 4) << "kept until expensive changes are allowed";
  q.set_level(3);
  EXPECT_EQ(q.anti_aliasing(), 2);

  // Six names give the indexes 0 to 5, so 6 and -1 lie just outside on either side.
  q.set_level(6);
  q.set_level(-1);
  EXPECT_EQ(q.level(), 3) << "unknown levels are ignored";

  q.set_anti_aliasing(5);
  // The value before was 2, so 5 is brought down to 4 and not ignored.
  EXPECT_EQ(q.anti_aliasing(), 4);
  q.set_vsync_count(9);
  EXPECT_EQ(q.vsync_count(), 4);
}

TEST(QualitySettings, ResolutionRequestsGoThroughTheScreen) {
  Engine e;
  QualitySettings& q = e.service<QualitySettings>();
  q.set_resolution(720, 1280, true);
  EXPECT_EQ(e.screen().width(), 720);
  EXPECT_TRUE(e.screen().fullscreen);

  int w = 0, h = 0;
  e.screen().resolution_handler = [&](int width, int height, bool) { w = width, h = height; };
  q.set_resolution(1440, 2560, false);
  q.set_resolution(0, 2560, false);
  // The request with a width of 0 never reaches the handler, which would otherwise have stored 0
  // here.
  EXPECT_EQ(w, 1440);
  EXPECT_EQ(h, 2560);
}
