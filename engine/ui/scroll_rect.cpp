/*
 * Moves a content element behind a viewport in response to drags, wheel steps and direct
 * positioning, and lets it glide or spring back between frames. Positions are compared in the
 * space of the content's parent, where bounds puts both rectangles, and bounds_offset tells how
 * far a planned move would leave the content past an edge. Each input computes a target for the
 * content's anchored position and hands it to move_content_to, which also notifies listeners.
 * During a drag on_late_frame samples the speed; once the drag ends it spends that speed as a
 * glide.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {
namespace {

float& at(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float at(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float start_of(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float extent_of(const Rect& r, int axis) { return axis == 0 ? r.w : r.h; }

// How far content pulled `over` past its edge shows: less and less the further it goes.
float rubber_band(float over, float view_size) {
  if (view_size <= 0) return 0;
  // The result approaches the view size but stays below it: pulled 100 past the edge of a 100-unit
  // view, the content shows about 35.5.
  const float shown = (1 - 1 / (std::abs(over) * 0.55f / view_size + 1)) * view_size;
  return over < 0 ? -shown : shown;
}

// Critically damped approach to `target` in `smooth_time` seconds; `speed` carries over frames.
float smooth_damp(float current, float target, float& speed, float smooth_time, float dt) {
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2 / smooth_time;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0) == (out > target)) {  // never overshoot
    out = target;
    speed = 0;
  }
  return out;
}

// A rectangle given by screen corners, in the local space of `frame`.
Rect screen_to_space(const std::array<Vec2, 4>& screen, const Frame& frame) {
  const Affine2 inverse = frame.to_screen.inverse();
  std::array<Vec2, 4> local;
  // All four corners are mapped because the two spaces may be turned against each other; the
  // result is then the box around the turned rectangle.
  for (std::size_t i = 0; i < 4; ++i) local[i] = inverse.apply(screen[i]);
  return bounds_of(local);
}

}  // namespace

RectTransform* ScrollRect::viewport_rect() const {
  if (RectTransform* v = viewport.get()) return v;
  return rect_of(&game_object());
}

void ScrollRect::on_created() {
  if (RectTransform* v = viewport_rect(); v && !v->game_object().get_component<RectMask>())
    v->game_object().add_component<RectMask>();
  // Without this start value, a drag in the first frame would count the content's whole offset as
  // movement.
  if (content) previous_position_ = content->anchored_position;
}

void ScrollRect::on_hidden() {
  // Hiding ends the drag and the glide, so the content is at rest when it is shown again.
  dragging_ = false;
  velocity = {};
}

bool ScrollRect::bounds(Bounds& out) {
  RectTransform* c = content.get();
  RectTransform* v = viewport_rect();
  if (!c || !v || c == v) return false;
  // This read refreshes the content and the parents it depends on, which is why the parent's frame
  // may be taken raw afterwards.
  out.content = c->rect_in_parent();
  const Frame parent_space = parent_frame_raw(c->game_object().parent());
  out.view = screen_to_space(v->world_corners(), parent_space);
  return true;
}

// Returns the correction to add after moving the content by delta, zero on an axis that is in
// range or switched off. With a view from 0 to 100 and content from 0 to 300, a delta of 20 gives
// -20, and a delta of -250 leaves the end at 50 and gives 50.
Vec2 ScrollRect::bounds_offset(Vec2 delta) {
  Bounds b;
  if (!bounds(b)) return {};
  Vec2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float lo = start_of(b.content, axis) + at(delta, axis);
    float hi = lo + extent_of(b.content, axis);
    const float view_lo = start_of(b.view, axis), view_hi = view_lo + extent_of(b.view, axis);
    // Content smaller than the view counts as view-sized, grown about its pivot.
    const float excess = extent_of(b.view, axis) - extent_of(b.content, axis);
    // The pivot decides where small content rests: 40 units in a view of 100 with pivot 1 grow by
    // 60 at the low end, so the content settles against the high end.
    if (excess > 0) {
      const float pivot = at(content->pivot, axis);
      lo -= excess * pivot;
      hi += excess * (1 - pivot);
    }
    if (lo > view_lo)
      at(offset, axis) = view_lo - lo;
    else if (hi < view_hi)
      at(offset, axis) = view_hi - hi;
  }
  return offset;
}

// On each axis 0 means the view is at the content's left or bottom end and 1 at its right or top
// end. Content of 300 starting 50 before a view of 100 has 200 of room and gives 50 / 200 = 0.25.
// Without room the answer is either 0 or 1.
Vec2 ScrollRect::normalized_position() {
  Bounds b;
  if (!bounds(b)) return {};
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    const float room = extent_of(b.content, axis) - extent_of(b.view, axis);
    const float behind = start_of(b.view, axis) - start_of(b.content, axis);
    at(out, axis) = room <= 0 ? (behind > 0 ? 1.f : 0.f) : behind / room;
  }
  return out;
}

void ScrollRect::set_normalized_position(Vec2 position) {
  Bounds b;
  if (!bounds(b)) return;
  Vec2 target = content->anchored_position;
  for (int axis = 0; axis < 2; ++axis) {
    const float room = extent_of(b.content, axis) - extent_of(b.view, axis);
    float wanted = at(position, axis);
    // An axis without room keeps its position. A NaN would pass through the clamp and spoil the
    // anchored position, so it is skipped as well.
    if (room <= 0 || std::isnan(wanted)) continue;
    // Only free-moving content may be placed beyond its ends.
    if (movement_type != Movement::Unrestricted) wanted = std::clamp(wanted, 0.f, 1.f);
    // Reverses normalized_position: 0.25 with 200 of room puts the content's start 50 before the
    // view's. The horizontal and vertical switches are not consulted, so code can place an axis
    // that cannot be dragged.
    const float wanted_start = start_of(b.view, axis) - wanted * room;
    at(target, axis) += wanted_start - start_of(b.content, axis);
  }
  move_content_to(target);
}

void ScrollRect::set_horizontal_normalized_position(float x) {
  set_normalized_position({x, normalized_position().y});
}

void ScrollRect::set_vertical_normalized_position(float y) {
  set_normalized_position({normalized_position().x, y});
}

// Moves the content by the smallest amount that brings the child inside the view less the margin,
// and not at all on an axis where it already fits there.
void ScrollRect::scroll_to_show(RectTransform& child, float margin) {
  Bounds b;
  if (!bounds(b)) return;
  const Rect shown =
      screen_to_space(child.world_corners(), parent_frame_raw(content->game_object().parent()));
  Vec2 delta;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    const float lo = start_of(b.view, axis) + margin;
    const float hi = start_of(b.view, axis) + extent_of(b.view, axis) - margin;
    const float item_lo = start_of(shown, axis), item_hi = item_lo + extent_of(shown, axis);
    float d = 0;
    if (item_hi - item_lo > hi - lo) {
      // Too big to show whole: show its start (left end, or top end of a column).
      d = axis == 0 ? lo - item_lo : hi - item_hi;
    } else if (item_hi > hi) {
      d = hi - item_hi;
    } else if (item_lo < lo) {
      d = lo - item_lo;
    }
    at(delta, axis) = d;
  }
  Vec2 target = content->anchored_position + delta;
  // Near the ends of the content the margin could ask for a move past the edge; this takes the
  // excess back.
  if (movement_type != Movement::Unrestricted) target = target + bounds_offset(delta);
  velocity = {};
  move_content_to(target);
}

// Converts a distance, not a point, so the parent's translation is left out: at a scale of 0.5, 10
// pixels are 20 units. Content must be set, which drag_to checks before calling.
Vec2 ScrollRect::pixels_to_content_units(Vec2 screen_delta) {
  content->refresh();
  return parent_frame_raw(content->game_object().parent()).to_screen.inverse().apply_vector(screen_delta);
}

void ScrollRect::begin_drag(Vec2 screen_point) {
  if (!content || !is_active_and_enabled()) return;
  dragging_ = true;
  velocity = {};
  drag_start_pointer_ = screen_point;
  drag_start_content_ = content->anchored_position;
}

void ScrollRect::drag_to(Vec2 screen_point) {
  if (!dragging_ || !content) return;
  // Measured from where the drag began rather than from the last event, so rounding does not build
  // up and the rubber band works on the full pull instead of on an already shortened one.
  const Vec2 moved = pixels_to_content_units(screen_point - drag_start_pointer_);
  Vec2 target = drag_start_content_;
  if (horizontal) target.x += moved.x;
  if (vertical) target.y += moved.y;
  // bounds_offset expects a move relative to where the content is now, so the current position is
  // subtracted from the target.
  const Vec2 offset = bounds_offset(target - content->anchored_position);
  Bounds b;
  if (movement_type == Movement::Elastic && bounds(b)) {
    // Takes the target back to the edge and then adds the shortened pull. For 100 too far in a
    // view of 100 the offset is -100, the target moves by -100 + 35.5, and about 35.5 remains past
    // the edge.
    if (offset.x != 0) target.x += offset.x - rubber_band(offset.x, b.view.w);
    if (offset.y != 0) target.y += offset.y - rubber_band(offset.y, b.view.h);
  } else if (movement_type == Movement::Clamped) {
    target = target + offset;
  }
  move_content_to(target);
}

// The velocity is kept on purpose of the glide: on_late_frame continues with it from the next
// frame.
void ScrollRect::end_drag() { dragging_ = false; }

// The vertical axis takes the wheel when both are enabled. Elastic content is held at its ends
// here just like clamped content, with no rubber band, and a running glide is stopped.
void ScrollRect::scroll_wheel(float steps) {
  if (!content || steps == 0) return;
  const float distance = steps * wheel_step * scroll_sensitivity;
  Vec2 target = content->anchored_position;
  // Wheel up shows what lies above (or, in a row, what lies to the left).
  if (vertical)
    target.y -= distance;
  else if (horizontal)
    target.x += distance;
  if (movement_type != Movement::Unrestricted)
    target = target + bounds_offset(target - content->anchored_position);
  velocity = {};
  move_content_to(target);
}

void ScrollRect::on_late_frame() {
  if (!content) return;
  const float dt = static_cast<float>(engine().time().unscaled_delta_time());
  // The time step divides the movement below, so a frame without elapsed time is left out.
  if (dt <= 0) return;
  const Vec2 offset = bounds_offset();
  if (!dragging_ && (offset != Vec2{} || velocity != Vec2{})) {
    Vec2 target = content->anchored_position;
    for (int axis = 0; axis < 2; ++axis) {
      if (!(axis == 0 ? horizontal : vertical)) {
        at(velocity, axis) = 0;
        continue;
      }
      float& speed = at(velocity, axis);
      // The damped approach gets ever slower near its target, so the last hundredth of a unit is
      // taken in one step; otherwise the content would go on moving by tiny amounts.
      if (movement_type == Movement::Elastic && std::abs(at(offset, axis)) < 0.01f && at(offset, axis) != 0) {
        at(target, axis) += at(offset, axis);  // close enough: settle exactly on the edge
        speed = 0;
      } else if (movement_type == Movement::Elastic && at(offset, axis) != 0) {
        const float now = at(target, axis);
        at(target, axis) = smooth_damp(now, now + at(offset, axis), speed, elasticity, dt);
      } else if (inertia) {
        // The rate is what remains of the speed after one second, whatever the frame rate: at 0.1,
        // a speed of 1000 is down to 100 a second later. Below one unit per second the glide ends.
        speed *= std::pow(std::clamp(deceleration_rate, 0.f, 1.f), dt);
        if (std::abs(speed) < 1) speed = 0;
        at(target, axis) += speed * dt;
      } else {
        speed = 0;
      }
    }
    if (movement_type == Movement::Clamped) {
      // Checked again after the step, because the offset taken at the top of the frame does not
      // include this frame's glide.
      const Vec2 stop = bounds_offset(target - content->anchored_position);
      target = target + stop;
      // Gliding into an end stops the glide there.
      if (stop.x != 0) velocity.x = 0;
      if (stop.y != 0) velocity.y = 0;
    }
    move_content_to(target);
  }
  if (dragging_ && inertia) {
    // Blends the measured speed in over several frames, by a fifth at a step of 0.02 seconds, so
    // one jerky frame does not decide the glide. Holding the pointer still lets the velocity fade
    // before release.
    const Vec2 speed_now = (content->anchored_position - previous_position_) / dt;
    velocity = lerp(velocity, speed_now, std::min(1.f, dt * 10));
  }
  // Recorded outside drags too, so the first frame of a new drag does not measure movement left
  // over from earlier frames.
  previous_position_ = content->anchored_position;
}

void ScrollRect::move_content_to(Vec2 anchored_position) {
  if (!content) return;
  content->anchored_position = anchored_position;
  notify_if_moved();
}

void ScrollRect::notify_if_moved() {
  // Returning early spares the geometry work when nobody listens; last_notified_ then keeps its
  // older value.
  if (on_value_changed.empty()) return;
  const Vec2 now = normalized_position();
  if (now == last_notified_) return;
  // Stored before the call so that a listener which moves the content again is compared with the
  // value it is just being told.
  last_notified_ = now;
  on_value_changed.invoke(now);
}

}  // namespace engine::ui
