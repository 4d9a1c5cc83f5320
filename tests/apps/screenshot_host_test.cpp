// Headless runs take their screenshots with the offscreen renderer, before and after restarts.

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "apps/desktop_host.hpp"
#include "engine/core/probes.hpp"

namespace {

// Takes one picture before a restart and one after, then opens the second to prove that the
// restarted app wrote a real image of the screen's size.
TEST(ScreenshotHostTest, TheScreenshotSlotIsServedAcrossRestarts) {
  const auto folder = std::filesystem::temp_directory_path() / "findables-screenshot-host";
  std::filesystem::remove_all(folder);
  findables::AppOptions options;
  options.data_dir = folder / "data";
  findables::HeadlessHost host(options, std::make_shared<engine::log::RingSink>());
  std::string error;
  ASSERT_TRUE(host.start(error)) << error;
  findables::ScreenshotHost pictures(host);

  auto shoot = [&](const std::string& name) {
    for (int i = 0; i < 30; ++i) pictures.step_frame();
    // Looked up on every call, because the restart brings a new engine with its own slot.
    auto& slot = pictures.engine().service<engine::Probes>().screenshot;
    // An unfilled slot is reported as text, so the comparison with "" fails with a readable reason
    // instead of calling an empty function.
    if (!slot) return std::string("no screenshot slot");
    return slot((folder / name).string());
  };
  EXPECT_EQ(shoot("before.png"), "");
  pictures.restart();
  EXPECT_EQ(shoot("after.png"), "") << "the new engine's slot is filled too";

  SDL_Surface* png = IMG_Load((folder / "after.png").string().c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, pictures.engine().screen().width());
  EXPECT_EQ(png->h, pictures.engine().screen().height());
  SDL_FreeSurface(png);
  std::filesystem::remove_all(folder);
}

}  // namespace
