/*
 * Turns raw pointer events into taps, drags, pinches and wheel turns. While shown, read_input runs
 * in the input phase and hands each event to pointer_down, pointer_moved or pointer_up. These
 * share the list of pressed fingers, whose first two entries are the pinching pair, and the flags
 * for dragging, pinching and several fingers. Listeners run in the middle of this work, so a Ref
 * to the controller is taken before events are raised and checked before going on with the next
 * input event, the first drag step or the second tap event.
 */
#include "engine/world/touch_input_controller.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace engine::world {
namespace {
// Listeners may switch the controller off (or destroy it outright) in the middle of a frame.
bool switched_on(const Ref<Component>& self) { return self && self->is_active_and_enabled(); }
}  // namespace

float TouchInputController::shorter_side() const {
  const Vec2 size = engine().screen().size();
  return std::min(size.x, size.y);
}

// The allowance is a share of the shorter side: 0.02 on a 1080 by 1920 screen gives 21.6 pixels.
float TouchInputController::tap_allowance_pixels() const { return tap_allowance * shorter_side(); }

void TouchInputController::on_shown() {
  input_listener_ = engine().phase(Phase::Input).add([this] { read_input(); });
}

void TouchInputController::on_hidden() {
  engine().phase(Phase::Input).remove(input_listener_);
  // Fingers still down stay unknown when it is switched on again: they neither tap nor drag.
  pointers_.clear();
  ignored_.clear();
  dragging_ = pinching_ = several_fingers_ = false;
  has_last_tap_ = false;
}

void TouchInputController::read_input() {
  const Input& input = engine().input();
  const Ref<Component> self(this);
  for (const PointerEvent& e : input.pointer_events()) {
    if (!switched_on(self)) return;
    switch (e.type) {
      case PointerEvent::Type::Down: pointer_down(e.id, e.position); break;
      case PointerEvent::Type::Move: pointer_moved(e.id, e.position); break;
      case PointerEvent::Type::Up: pointer_up(e.id, e.position); break;
    }
  }
  if (!switched_on(self)) return;
  const float wheel = input.wheel_delta();
  if (wheel != 0 && !input.over_interface(input.pointer_position()))
    wheel_turned.invoke(wheel, input.pointer_position());
}

TouchInputController::Pointer* TouchInputController::find(int id) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
  return it == pointers_.end() ? nullptr : &*it;
}

void TouchInputController::pointer_down(int id, Vec2 position) {
  if (find(id) || std::find(ignored_.begin(), ignored_.end(), id) != ignored_.end()) return;
  if (engine().input().over_interface(position)) {
    // A finger that lands on the interface is remembered until it lifts, so sliding off onto the
    // world starts nothing.
    ignored_.push_back(id);
    return;
  }
  pointers_.push_back({id, position, position, position, engine().time().realtime_since_startup(), false});
  if (pointers_.size() < 2) return;
  // Stays set until all fingers are up, so the last one left after a multi-finger touch does not
  // count as a tap.
  several_fingers_ = true;
  // A third finger joins the list without disturbing the running pinch.
  if (pointers_.size() == 2) {
    if (dragging_) {
      dragging_ = false;
      drag_ended.invoke(pointers_.front().position);
    }
    begin_pinch();
  }
}

void TouchInputController::begin_pinch() {
  pinching_ = true;
  // Each pinch step is measured against this centre and distance, so a new pair of fingers must
  // start from its own values or the first step would jump.
  pinch_center_ = (pointers_[0].position + pointers_[1].position) / 2;
  pinch_distance_ = distance(pointers_[0].position, pointers_[1].position);
}

PinchStep TouchInputController::pinch_from(Vec2 previous_center, float previous_distance) const {
  return {previous_center, (pointers_[0].position + pointers_[1].position) / 2, previous_distance,
          distance(pointers_[0].position, pointers_[1].position)};
}

void TouchInputController::pointer_moved(int id, Vec2 position) {
  Pointer* p = find(id);
  if (!p || p->position == position) return;
  const Vec2 previous = p->position;
  p->position = position;
  // Once set, this stays: a finger that strays and returns to its start is no longer a tap.
  if (!p->wandered && distance(position, p->start) > tap_allowance_pixels()) p->wandered = true;

  if (pinching_) {
    // Further fingers have their position tracked but do not drive the pinch.
    if (p != &pointers_[0] && p != &pointers_[1]) return;
    const PinchStep step = pinch_from(pinch_center_, pinch_distance_);
    // The baseline moves on even when no step is raised, which happens when the two fingers
    // coincide and the distance is 0.
    pinch_center_ = step.center;
    pinch_distance_ = step.distance;
    if (step.previous_distance > 0 && step.distance > 0) pinched.invoke(step);
    return;
  }
  if (pointers_.size() != 1 || !p->wandered || !draggable) return;
  if (!dragging_) {
    dragging_ = true;
    // The first step covers the whole way from the drag origin, allowance included: down at x =
    // 100 and past the allowance at 112 gives a step from 100 to 112. The origin is copied because
    // a listener may clear the list that p points into.
    const Vec2 from = p->drag_from;
    const Ref<Component> self(this);
    drag_started.invoke(from);
    if (switched_on(self)) dragged.invoke(from, position);
  } else {
    dragged.invoke(previous, position);
  }
}

void TouchInputController::pointer_up(int id, Vec2 position) {
  if (auto it = std::find(ignored_.begin(), ignored_.end(), id); it != ignored_.end()) {
    ignored_.erase(it);
    return;
  }
  if (!find(id)) return;
  const Ref<Component> self(this);
  // The lift position counts as a last move, so it can extend a drag or pinch, or turn a would-be
  // tap into a drag.
  pointer_moved(id, position);
  if (!switched_on(self)) return;
  // Looked up afresh, since listeners of that move may have emptied the list.
  Pointer* p = find(id);
  if (!p) return;
  const Pointer lifted = *p;
  // Decided before the erase, which shifts the list and leaves p pointing at another finger or
  // past the end.
  const bool was_pinch_finger = pinching_ && (p == &pointers_[0] || p == &pointers_[1]);
  pointers_.erase(pointers_.begin() + (p - pointers_.data()));

  if (was_pinch_finger) {
    pinching_ = false;
    pinch_ended.invoke();
    if (pointers_.size() >= 2) {
      // The first two remaining fingers take over with a fresh baseline.
      begin_pinch();
    } else if (pointers_.size() == 1) {
      // The finger left behind pans on from where it is, without a jump.
      pointers_.front().drag_from = pointers_.front().position;
      // Skips the tap allowance, so the very next move can start the drag.
      pointers_.front().wandered = true;
    }
  } else if (dragging_) {
    dragging_ = false;
    drag_ended.invoke(lifted.position);
  } else if (!several_fingers_ && !lifted.wandered) {
    tap(lifted);
  }
  // Cleared only after the tap decision above, which still needs it for the last finger.
  if (pointers_.empty()) several_fingers_ = false;
}

void TouchInputController::tap(const Pointer& p) {
  const double now = engine().time().realtime_since_startup();
  const bool is_long = now - p.start_time >= long_tap_seconds;
  // Time runs from lift to lift, but distance from touch point to touch point. With a limit of 0.3
  // seconds, lifts at 1.0 and 1.2 make a double tap if the touches are close enough.
  const bool is_double = !is_long && has_last_tap_ && now - last_tap_time_ <= double_tap_seconds &&
                         distance(p.start, last_tap_position_) <= double_tap_distance * shorter_side();
  // A double tap uses up the tap before it: three quick taps are a double and a single.
  has_last_tap_ = !is_long && !is_double;
  last_tap_position_ = p.start;
  last_tap_time_ = now;

  const Ref<Component> self(this);
  clicked.invoke(p.start, is_double, is_long);
  if (!switched_on(self)) return;
  tapped.invoke({p.start, is_double, is_long});
}

}  // namespace engine::world
