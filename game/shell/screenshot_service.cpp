/*
 * Takes a screenshot on a key press by handing a target path to the screenshot hook in the
 * engine's probes. A service created while another is live destroys itself, so one key press does
 * not take two shots.
 */
#include "game/shell/screenshot_service.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/probes.hpp"
#include "engine/store/settings_store.hpp"

namespace Common {

namespace {
engine::Ref<ScreenshotService> live_service;
}

void ScreenshotService::on_created() {
  if (live_service && live_service.get() != this) {
    engine().destroy(this);
    return;
  }
  live_service = this;
}

void ScreenshotService::on_frame() {
  if (engine().input().key_down("S")) TakeScreenshotScreenSize();
}

std::string ScreenshotService::target_path() const {
  const auto& store_file = engine().service<engine::store::SettingsStore>().file();
  // The picture goes beside the settings file; when the store has no file, the bare name is used,
  // relative to the working directory.
  return (store_file.empty() ? std::filesystem::path(file_name) : store_file.parent_path() / file_name)
      .string();
}

void ScreenshotService::TakeScreenshotScreenSize() {
  TakeScreenshotSize(engine().screen().width(), engine().screen().height());
}

void ScreenshotService::TakeScreenshotSize(int width, int height) {
  auto& shoot = engine().service<engine::Probes>().screenshot;
  if (!shoot) {
    engine::log::info("Screenshot not taken: this build has no renderer to take it");
    return;
  }
  // The hook returns an error text, empty on success. Width and height are not passed to it and
  // appear only in the failure message.
  const std::string error = shoot(target_path());
  if (!error.empty()) {
    engine::log::error(fmt::format("Screenshot {}x{} failed: {}", width, height, error));
    return;
  }
  engine::log::info("Screenshot Taken");
}

}  // namespace Common
