/*
 * Turns a frame's pointer events and wheel steps into presses, clicks and scrolling. A pointer
 * that lands on a pressable button or in a scroll view gets a Press, kept by pointer id from down
 * to up; a move may turn it into a drag, after which the scroll view alone follows the pointer.
 * Events are handled in list order, before the wheel. Points of presses gather in claimed_ until
 * the frame-end phase clears them.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace engine::ui {
namespace {

// Starts at the object itself. An inactive or disabled T is passed over and the search goes on
// upwards, so an enabled one further up can take its place.
template <class T>
T* nearest_above(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* found = o->get_component<T>(); found && found->is_active_and_enabled()) return found;
  return nullptr;
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
  input_listener_ = engine.phase(Phase::Input).add([this] {
    Input& input = engine_.input();
    process(input.pointer_events(), input.wheel_delta(), input.pointer_position());
  });
  // Keeps driven Transforms current for code and dumps that read them between frames.
  frame_end_listener_ = engine.phase(Phase::FrameEnd).add([this] {
    claimed_.clear();
    refresh_interface(engine_);
  });
  engine.input().set_interface_hit_test([this](Vec2 p) { return over_interface(p); });
}

// The listeners and the hit test capture `this`, so all three must leave the engine before this
// object goes, and the engine must outlive it.
EventSystem::~EventSystem() {
  engine_.phase(Phase::Input).remove(input_listener_);
  engine_.phase(Phase::FrameEnd).remove(frame_end_listener_);
  engine_.input().set_interface_hit_test(nullptr);
}

// At 320 dpi the default gives 320 / 16 = 20 pixels; at 96 dpi it gives 6, so the floor of 10
// applies.
float EventSystem::drag_threshold_px() const {
  return std::max(10.f, drag_threshold_inches * engine_.screen().dpi());
}

Graphic* EventSystem::hit_test(Vec2 screen_point) { return topmost_target(engine_, screen_point); }

bool EventSystem::over_interface(Vec2 screen_point) {
  // While off, even points claimed earlier this frame are reported as free.
  if (!enabled) return false;
  if (std::find(claimed_.begin(), claimed_.end(), screen_point) != claimed_.end()) return true;
  return hit_test(screen_point) != nullptr;
}

Button* EventSystem::button_at(Vec2 screen_point) {
  Graphic* hit = hit_test(screen_point);
  return hit ? nearest_above<Button>(hit->game_object()) : nullptr;
}

EventSystem::Press* EventSystem::find_press(int id) {
  auto it = std::find_if(presses_.begin(), presses_.end(), [id](const Press& p) { return p.id == id; });
  return it == presses_.end() ? nullptr : &*it;
}

void EventSystem::set_over(Press& press, bool over) {
  if (press.over_button == over) return;
  press.over_button = over;
  if (Button* b = press.button.get()) b->pointer_over(over);
}

void EventSystem::process(const std::vector<PointerEvent>& events, float wheel_steps, Vec2 wheel_position) {
  if (!enabled) return;
  for (const PointerEvent& e : events) {
    switch (e.type) {
      case PointerEvent::Type::Down: pointer_down(e); break;
      case PointerEvent::Type::Move: pointer_move(e); break;
      case PointerEvent::Type::Up: pointer_up(e); break;
    }
  }
  if (wheel_steps != 0)
    if (Graphic* hit = hit_test(wheel_position))
      if (ScrollRect* scroll = nearest_above<ScrollRect>(hit->game_object()))
        scroll->scroll_wheel(wheel_steps);
}

void EventSystem::pointer_down(const PointerEvent& e) {
  if (Press* stale = find_press(e.id)) {  // a lost release: forget the old press
    set_over(*stale, false);
    if (ScrollRect* s = stale->scroll.get(); s && stale->dragging) s->end_drag();
    std::erase_if(presses_, [&](const Press& p) { return p.id == e.id; });
  }
  Graphic* hit = hit_test(e.position);
  if (!hit) return;
  // Claimed before looking for a button or scroll view, so a plain graphic keeps the pointer from
  // the world too, though it gets no Press.
  claimed_.push_back(e.position);
  Press press;
  press.id = e.id;
  press.start = e.position;
  press.scroll = nearest_above<ScrollRect>(hit->game_object());
  // The nearest button takes the press even when it cannot be pressed: a greyed-out button still
  // swallows the tap instead of passing it to whatever lies behind.
  if (Button* b = nearest_above<Button>(hit->game_object()); b && b->is_pressable()) press.button = b;
  if (!press.button && !press.scroll) return;
  presses_.push_back(press);
  set_over(presses_.back(), press.button.get() != nullptr);
  if (Button* b = press.button.get()) b->on_pointer_down.invoke(b->game_object().path(), "pointer down");
}

void EventSystem::pointer_move(const PointerEvent& e) {
  Press* press = find_press(e.id);
  if (!press) return;
  ScrollRect* scroll = press->scroll.get();
  if (!press->dragging && scroll && distance(e.position, press->start) > drag_threshold_px()) {
    press->dragging = true;
    set_over(*press, false);
    // Scrolling wins over the press.
    if (Ref<Button> lost = press->button; lost) {
      // The press gives up the button before the listener runs, so whatever the listener calls
      // finds it gone; `lost` still names the button to notify.
      press->button = nullptr;
      lost->on_pointer_up.invoke(lost->game_object().path(), "pointer up");
      press = find_press(e.id);  // a listener may have changed the presses
      if (!press) return;
    }
    // Begins at the original press point; drag_to() below follows with the current one, so the
    // travel up to the threshold is handed over too.
    if (ScrollRect* s = press->scroll.get()) s->begin_drag(press->start);
  }
  if (press->dragging) {
    if (ScrollRect* s = press->scroll.get()) s->drag_to(e.position);
    return;
  }
  if (press->button) set_over(*press, button_at(e.position) == press->button.get());
}

void EventSystem::pointer_up(const PointerEvent& e) {
  Press* found = find_press(e.id);
  if (!found) return;
  // Copied and erased before any callback: a listener may change presses_, which would leave
  // `found` dangling.
  const Press press = *found;
  std::erase_if(presses_, [&](const Press& p) { return p.id == e.id; });
  if (press.dragging) {
    if (ScrollRect* scroll = press.scroll.get()) {
      scroll->drag_to(e.position);
      scroll->end_drag();
    }
    return;
  }
  Ref<Button> button = press.button;
  if (!button) return;
  if (press.over_button) button->pointer_over(false);
  // Tested before the listeners run, so one that hides or moves the button does not cancel the
  // click. `button` is checked again afterwards because a listener may have destroyed it.
  const bool released_over = button_at(e.position) == button.get();
  button->on_pointer_up.invoke(button->game_object().path(), "pointer up");
  if (released_over && button) button->press();
}

std::vector<Button*> EventSystem::held_buttons() const {
  std::vector<Button*> out;
  for (const auto& p : presses_)
    if (Button* b = p.button.get(); b && p.over_button) out.push_back(b);
  return out;
}

}  // namespace engine::ui
