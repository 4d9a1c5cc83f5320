#pragma once
// Routes the frame's pointer events to the interface, in the input phase.
//
// A press goes to the top-most raycast-target graphic under the pointer; the nearest button
// above that graphic (and the nearest scroll view) take it. A pressable button shows its pressed
// look while held and clicks when released over itself. Moving further than the drag threshold
// inside a scroll view starts scrolling and cancels the press. Wheel steps scroll the scroll view
// under the pointer.
//
// The touch camera asks Input::over_interface(), answered here: any raycast-target graphic under
// the point (not under a non-blocking canvas group) keeps the pointer from the world. A press the
// interface took this frame keeps its point claimed until the frame ends, even if its click hid
// the element: a quick tap that closes a popup must not also land in the scene behind it.

#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/input.hpp"

namespace engine {
class Engine;
}

namespace engine::ui {

class Button;
class Graphic;
class ScrollRect;

class EventSystem {
 public:
  explicit EventSystem(Engine& engine);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // Off: pointers pass through the interface untouched (and reach the world).
  bool enabled = true;
  // A press turns into a drag after moving this far: 1/16 inch, at least 10 pixels.
  float drag_threshold_inches = 1.f / 16;
  float drag_threshold_px() const;

  // The top-most graphic that catches pointers at this screen point, or null.
  Graphic* hit_test(Vec2 screen_point);
  bool over_interface(Vec2 screen_point);

  // One frame's pointer events and wheel steps (the input phase passes the engine's input).
  void process(const std::vector<PointerEvent>& events, float wheel_steps, Vec2 wheel_position);

  // Buttons currently held down by a pointer (tests and debugging).
  std::vector<Button*> held_buttons() const;

 private:
  struct Press {
    int id = 0;
    Ref<Button> button;
    Ref<ScrollRect> scroll;
    Vec2 start;
    bool over_button = false;
    bool dragging = false;
  };
  void pointer_down(const PointerEvent& e);
  void pointer_move(const PointerEvent& e);
  void pointer_up(const PointerEvent& e);
  Button* button_at(Vec2 screen_point);
  void set_over(Press& press, bool over);
  Press* find_press(int id);

  Engine& engine_;
  Event<>::Id input_listener_ = 0;
  Event<>::Id frame_end_listener_ = 0;
  std::vector<Press> presses_;
  std::vector<Vec2> claimed_;  // where presses landed on the interface this frame
};

}  // namespace engine::ui
