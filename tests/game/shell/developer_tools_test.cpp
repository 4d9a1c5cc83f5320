/*
 * Covers two small shell features: the screenshot taken with the S key, and the choice between
 * portrait and landscape variants in two pre-prompt dialogs. Screenshots go through a probe that a
 * test can install, so both the path and the case without a renderer can be checked with no real
 * image.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/probes.hpp"
#include "engine/store/settings_store.hpp"
#include "game/shell/att_dialogs.hpp"
#include "game/shell/screenshot_service.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace {

using services_test::ServicesTest;

class DeveloperToolsTest : public ServicesTest {
 protected:
  // Press and release go into separate frames, so the key is seen down for one frame and is up
  // again before the next press.
  void press_s() {
    engine.input().queue_key("S", true);
    engine.step(frame);
    engine.input().queue_key("S", false);
    engine.step(frame);
  }
};

TEST_F(DeveloperToolsTest, TheSKeyWritesTheScreenshotIntoTheDataFolder) {
  const auto folder = std::filesystem::temp_directory_path() / "findables-screenshot-test";
  std::filesystem::create_directories(folder);
  // The settings file decides the data folder: the screenshot is expected beside it, so the store
  // is opened in a temporary folder first.
  engine.service<engine::store::SettingsStore>().open(folder / "settings.db");
  std::string written;
  // Records the requested path instead of drawing anything.
  engine.service<engine::Probes>().screenshot = [&](const std::string& file) {
    written = file;
    return std::string();
  };
  engine.create("ScreenshotService")->add_component<Common::ScreenshotService>();
  engine.create("Second")->add_component<Common::ScreenshotService>();  // removes itself
  press_s();
  EXPECT_EQ(written, (folder / "CameraScreenshot.png").string());
  // Exactly one line although two services were created: the second must not answer the key as
  // well.
  EXPECT_EQ(count_logged("Screenshot Taken"), 1);
  std::filesystem::remove_all(folder);
}

TEST_F(DeveloperToolsTest, WithoutARendererTheScreenshotIsOneLogLine) {
  // No screenshot probe is installed here, so the service has nothing to render with.
  engine.create("ScreenshotService")->add_component<Common::ScreenshotService>();
  press_s();
  EXPECT_EQ(count_logged("Screenshot not taken"), 1);
  EXPECT_FALSE(logged("Screenshot Taken"));
}

// The two dialogs disagree on purpose of the table: ATTDialog uses portrait for Portrait alone,
// while CustomATT uses landscape for LandscapeLeft alone. PortraitUpsideDown therefore gives
// landscape in the first and portrait in the second.
TEST_F(DeveloperToolsTest, ThePrePromptsPickTheirVariantByOrientationEachInItsOwnWay) {
  struct Case {
    engine::Orientation orientation;
    bool att_landscape, custom_landscape;
  };
  const Case cases[] = {{engine::Orientation::Portrait, false, false},
                        {engine::Orientation::PortraitUpsideDown, true, false},
                        {engine::Orientation::LandscapeLeft, true, true},
                        {engine::Orientation::LandscapeRight, true, false}};
  for (const Case& c : cases) {
    engine::Engine run_engine;
    run_engine.screen().set_orientation(c.orientation);
    // Variants start inactive, so one found active later was switched on by its dialog.
    auto variant = [&run_engine](const char* name) {
      engine::GameObject* o = run_engine.create(name);
      o->set_active(false);
      return o;
    };
    auto* att = run_engine.create("ATTDialog")->add_component<ATTDialog>();
    att->portrait = variant("AttPortrait");
    att->landscape = variant("AttLandscape");
    auto* custom = run_engine.create("CustomATT")->add_component<CustomATT>();
    custom->portait = variant("CustomPortrait");
    custom->landscape = variant("CustomLandscape");
    // The variants are assigned before this frame, because the dialogs choose between them when
    // they start in it.
    run_engine.step(frame);
    const int o = static_cast<int>(c.orientation);
    EXPECT_EQ(att->landscape->active_self(), c.att_landscape) << o;
    EXPECT_EQ(att->portrait->active_self(), !c.att_landscape) << o;
    EXPECT_EQ(custom->landscape->active_self(), c.custom_landscape) << o;
    EXPECT_EQ(custom->portait->active_self(), !c.custom_landscape) << o;
  }
}

}  // namespace
