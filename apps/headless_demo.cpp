#include "apps/headless_demo.hpp"

#include <fmt/format.h>

#include <iostream>

#include "apps/run_account.hpp"
#include "backends/headless/findable_items.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/widget_queries.hpp"

namespace findables {
namespace {

// A patient player: once a second it looks for the first item still to find and taps it, which
// also taps away whatever dialogue covers the level. On the home screen it opens the newest level
// it may play.
class DemoPlayer {
 public:
  void after_frame(HeadlessHost& host, int frame) {
    engine::Engine& e = host.engine();
    if (down_) {
      e.input().queue_pointer({engine::PointerEvent::Type::Up, 0, *down_});
      down_.reset();
      return;
    }
    if (frame % 60 != 0) return;
    const automation::WorldTarget t = automation::nth_with_collider(e, "", 1, true);
    if (!t.object) {
      open_newest_level(e);
      return;
    }
    if (!automation::bring_into_view(e, t)) return;
    const auto p = automation::screen_point(e, t);
    if (!p || !automation::on_screen(e, *p)) return;
    e.input().queue_pointer({engine::PointerEvent::Type::Down, 0, *p});
    down_ = *p;
  }

 private:
  // The level cards run in the order of play, so the last pressable one is the newest unlocked.
  static void open_newest_level(engine::Engine& e) {
    engine::GameObject* list = e.find_path("*/LevelList/Content");
    if (!list || !list->active_in_hierarchy()) return;
    engine::GameObject* newest = nullptr;
    for (engine::GameObject* card : list->children())
      if (engine::ui::read_widgets(*card).pressable.value_or(false)) newest = card;
    if (newest) engine::ui::press_button(newest);
  }

  std::optional<engine::Vec2> down_;
};

}  // namespace

int run_demo(HeadlessHost& host, ScreenshotHost& pictures, const DemoOptions& demo,
             const DesktopOptions& desktop, std::ostream& out) {
  const bool picture = !desktop.screenshot.empty();
  const double seconds = picture ? desktop.screenshot_after : demo.seconds;
  out << fmt::format("Findables without a window: {:g} s of the game, headless.", seconds);
  if (!picture) out << " A demo player opens the newest level and taps an item to find once a second.";
  out << '\n';
  if (!demo.developer_log)
    out << "(--log adds the game's developer log; with a display the game opens a window.)\n";
  RunAccount account(out);
  DemoPlayer player;
  account.begin(host.engine());
  const int frames = static_cast<int>(seconds * 60);
  for (int i = 1; i <= frames; ++i) {
    host.step_frame();
    account.observe(host.engine(), i / 60.0);
    if (!picture) player.after_frame(host, i);
  }
  account.end(host.engine(), frames / 60.0);
  if (!picture) return 0;
  const std::string error = pictures.screenshot(desktop.screenshot);
  if (!error.empty()) std::cerr << "findables: " << error << '\n';
  return error.empty() ? 0 : 1;
}

}  // namespace findables
