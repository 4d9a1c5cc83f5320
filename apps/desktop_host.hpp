#pragma once
// The two ways the game meets a renderer: in a window on the desktop, and, for headless runs,
// an offscreen renderer that only draws when a scenario asks for a screenshot.

#include <memory>
#include <optional>
#include <string>

#include "apps/app/app.hpp"
#include "apps/headless_host.hpp"
#include "backends/sdl/window.hpp"

namespace engine::sdl {
class OffscreenCanvas;
}

namespace findables {

struct DesktopOptions {
  engine::sdl::WindowOptions window;
  std::string screenshot;       // --screenshot FILE: write a PNG and quit
  double screenshot_after = 2;  // --screenshot-after SECONDS of real time
};

// Plays in a window until the player closes it; closing saves the store. Nullopt when no window
// can be opened (the reason is printed), so the caller can run headless instead.
std::optional<int> run_desktop(AppOptions options, const DesktopOptions& desktop);

// A headless host whose screenshot command is served by the offscreen renderer, across restarts.
class ScreenshotHost : public automation::AppHost {
 public:
  explicit ScreenshotHost(HeadlessHost& inner);
  ~ScreenshotHost() override;

  engine::Engine& engine() override { return inner_.engine(); }
  engine::log::RingSink& log_ring() override { return inner_.log_ring(); }
  void step_frame() override { inner_.step_frame(); }
  void restart() override;
  void crash() override;

  // Empty on success, else the error.
  std::string screenshot(const std::string& file);

 private:
  void serve_screenshots();

  HeadlessHost& inner_;
  std::unique_ptr<engine::sdl::OffscreenCanvas> canvas_;  // made on the first picture
};

}  // namespace findables
