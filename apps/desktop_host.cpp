#include "apps/desktop_host.hpp"

#include <iostream>
#include <memory>

#include "backends/sdl/desktop.hpp"
#include "backends/sdl/offscreen_canvas.hpp"
#include "engine/core/probes.hpp"
#include "sdk/device/device_readings.hpp"

namespace findables {

std::optional<int> run_desktop(AppOptions options, const DesktopOptions& desktop_options) {
  std::string error;
  auto desktop = engine::sdl::Desktop::open(desktop_options.window, error);
  if (!desktop) {
    std::cerr << "findables: no window (" << error << ")\n";
    return std::nullopt;
  }
  // A player's game runs on the real calendar: daily rewards and timers follow the wall clock.
  options.use_system_clock = true;
  auto app = App::start(options, error);
  if (!app) {
    std::cerr << "findables: " << error << '\n';
    return 2;
  }
  // The player's machine reports its own memory and battery; a profile that names them still wins.
  sdk::install_device_readings(app->engine(), std::make_unique<sdk::SystemReadings>(app->engine()));
  const auto content = options.content_dir.empty() ? default_content_dir() : options.content_dir;
  desktop->attach(app->engine(), content / "sounds");

  int exit_code = 0;
  double last = desktop->now_seconds();
  while (!app->quit_requested()) {
    desktop->pump_events();
    if (app->quit_requested()) break;
    const double now = desktop->now_seconds();
    const double frame_seconds = now - last;
    last = now;
    app->step(frame_seconds);
    if (!desktop_options.screenshot.empty() &&
        app->engine().time().realtime_since_startup() >= desktop_options.screenshot_after) {
      error = desktop->screenshot(desktop_options.screenshot);
      if (!error.empty()) {
        std::cerr << "findables: " << error << '\n';
        exit_code = 1;
      }
      break;
    }
    desktop->present(frame_seconds);
    desktop->wait_for_next_frame();
  }
  desktop->detach();
  app->quit();
  return exit_code;
}

ScreenshotHost::ScreenshotHost(HeadlessHost& inner) : inner_(inner) { serve_screenshots(); }
ScreenshotHost::~ScreenshotHost() = default;

void ScreenshotHost::restart() {
  inner_.restart();
  serve_screenshots();
}

void ScreenshotHost::crash() {
  inner_.crash();
  serve_screenshots();
}

// Each restart makes a new engine with an empty screenshot slot. (Telling engines apart by address
// fails: a new engine may well be allocated where the old one was.)
void ScreenshotHost::serve_screenshots() {
  inner_.engine().service<engine::Probes>().screenshot = [this](const std::string& file) {
    return screenshot(file);
  };
}

std::string ScreenshotHost::screenshot(const std::string& file) {
  if (!canvas_) canvas_ = std::make_unique<engine::sdl::OffscreenCanvas>();
  if (!canvas_->ok()) return "screenshot needs the offscreen renderer, which could not start";
  return canvas_->screenshot(inner_.engine(), file);
}

}  // namespace findables
