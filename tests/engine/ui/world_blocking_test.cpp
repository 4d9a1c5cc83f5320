// The interface and the world's touch input share every pointer: what lands on the interface is
// the interface's alone, whichever of the two reads the frame's input first.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/world/touch_input_controller.hpp"

namespace {

using engine::PointerEvent;
using engine::Vec2;
namespace ui = engine::ui;

struct SharedPointerScene {
  engine::Engine engine;
  engine::world::TouchInputController* touch = nullptr;
  ui::Button* button = nullptr;
  std::vector<Vec2> world_taps;
  int clicks = 0;

  // `world_first`: the touch controller starts listening to input before the interface does.
  explicit SharedPointerScene(bool world_first) {
    engine.screen().set_size(1080, 1920);
    if (world_first) make_touch();
    ui::Canvas* canvas = ui::create_canvas(engine, "Canvas");
    auto* rt = ui::create_element(canvas->game_object(), "Close");
    rt->size_delta = {200, 100};  // 440..640 × 910..1010
    rt->game_object().add_component<ui::Image>();
    button = rt->game_object().add_component<ui::Button>();
    button->on_click.add([this] {
      ++clicks;
      button->game_object().set_active(false);  // the popup closes on its own click
    });
    if (!world_first) make_touch();
    engine.step(1.0 / 60);
  }
  void make_touch() {
    touch = engine.create("Camera")->add_component<engine::world::TouchInputController>();
    touch->clicked.add([this](Vec2 at, bool, bool) { world_taps.push_back(at); });
  }
  void queue(PointerEvent::Type type, Vec2 at) { engine.input().queue_pointer({type, 0, at}); }
  void frame() { engine.step(1.0 / 60); }
};

TEST(WorldBlocking, TapsOnTheInterfaceNeverReachTheWorld) {
  for (bool world_first : {false, true}) {
    SCOPED_TRACE(world_first ? "world listens first" : "interface listens first");
    for (bool same_frame : {false, true}) {
      SCOPED_TRACE(same_frame ? "down and up in one frame" : "down and up in two frames");
      SharedPointerScene s(world_first);
      s.queue(PointerEvent::Type::Down, {540, 960});
      if (!same_frame) s.frame();
      s.queue(PointerEvent::Type::Up, {540, 960});
      s.frame();
      EXPECT_EQ(s.clicks, 1);
      EXPECT_TRUE(s.world_taps.empty());

      // Beside the button (and, now, where the closed popup was) the world gets the tap.
      s.queue(PointerEvent::Type::Down, {540, 960});
      s.frame();
      s.queue(PointerEvent::Type::Up, {540, 960});
      s.frame();
      EXPECT_EQ(s.clicks, 1);
      ASSERT_EQ(s.world_taps.size(), 1u);
      EXPECT_EQ(s.world_taps[0], (Vec2{540, 960}));
    }
  }
}

}  // namespace
