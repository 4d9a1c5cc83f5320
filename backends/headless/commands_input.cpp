// Scenario commands that act as the player's fingers, mouse and keyboard.

#include <algorithm>
#include <cmath>

#include "backends/headless/scenario_runner.hpp"
#include "engine/core/engine.hpp"

namespace automation {
namespace {

using engine::PointerEvent;
using engine::Vec2;

// Turns seconds into frames at 60 per second: 0.5 gives 30. The minimum of 1 keeps a duration of
// zero from dividing by zero in the drag and pinch loops.
int frames_for(double seconds) { return std::max(1, static_cast<int>(std::lround(seconds * 60.0))); }

float num(const std::string& s) { return static_cast<float>(*parse_number(s)); }

}  // namespace

// Press and release go into separate frames, so the game runs one frame with the finger down
// before it lifts.
void ScenarioRunner::tap_at(float x, float y) {
  auto& input = host_.engine().input();
  input.queue_pointer({PointerEvent::Type::Down, 0, {x, y}});
  host_.step_frame();
  input.queue_pointer({PointerEvent::Type::Up, 0, {x, y}});
  host_.step_frame();
}

void ScenarioRunner::register_input_commands() {
  commands_["tap"] = [this](const Command& c) { tap_at(num(c.args[0]), num(c.args[1])); };

  commands_["drag"] = [this](const Command& c) {
    const Vec2 from{num(c.args[0]), num(c.args[1])}, to{num(c.args[2]), num(c.args[3])};
    const int n = frames_for(*parse_number(c.args[4]));
    auto& input = host_.engine().input();
    input.queue_pointer({PointerEvent::Type::Down, 0, from});
    host_.step_frame();
    // Starts at 1 because the press already covered the starting point, and ends at n so that the
    // last move lands on the target. With the frames for press and release, a drag of 0.5 s takes
    // 32 frames.
    for (int i = 1; i <= n; ++i) {
      input.queue_pointer({PointerEvent::Type::Move, 0, engine::lerp(from, to, static_cast<float>(i) / n)});
      host_.step_frame();
    }
    input.queue_pointer({PointerEvent::Type::Up, 0, to});
    host_.step_frame();
  };

  commands_["pinch"] = [this](const Command& c) {
    auto& e = host_.engine();
    const Vec2 centre = e.screen().size() * 0.5f;
    // Each finger starts this far from the centre. On a 1080 by 1920 screen that is 162 pixels,
    // and a factor of 2 ends at 324, so the gap grows from 324 to 648. A factor below 1 pinches
    // inwards.
    const float start = std::min(e.screen().size().x, e.screen().size().y) * 0.15f;
    const float end = start * num(c.args[0]);
    const int n = frames_for(*parse_number(c.args[1]));
    // Queues both fingers before a frame is stepped, so they always move within the same frame.
    auto fingers = [&](float half, PointerEvent::Type type) {
      e.input().queue_pointer({type, 0, {centre.x - half, centre.y}});
      e.input().queue_pointer({type, 1, {centre.x + half, centre.y}});
    };
    fingers(start, PointerEvent::Type::Down);
    host_.step_frame();
    for (int i = 1; i <= n; ++i) {
      fingers(engine::lerp(start, end, static_cast<float>(i) / n), PointerEvent::Type::Move);
      host_.step_frame();
    }
    fingers(end, PointerEvent::Type::Up);
    host_.step_frame();
  };

  commands_["wheel"] = [this](const Command& c) {
    host_.engine().input().queue_wheel(num(c.args[0]));
    host_.step_frame();
  };

  commands_["key"] = [this](const Command& c) {
    // The key is held for one full frame, then released in the next.
    host_.engine().input().queue_key(c.args[0], true);
    host_.step_frame();
    host_.engine().input().queue_key(c.args[0], false);
    host_.step_frame();
  };
}

}  // namespace automation
