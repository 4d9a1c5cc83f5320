/*
 * Pans and zooms the camera on its own game object in answer to input events and scripted calls,
 * keeping the view within zoom limits and an optional boundary. The handlers write the wanted
 * position or size to the camera and then call settle, which corrects it through settle_view and
 * stores the outcome in settled_. On late frames the camera is compared with that stored view to
 * tell whether something else has moved it. Taps leave the view alone and report what was hit.
 */
#include "engine/world/camera_controller.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/world/camera.hpp"

namespace engine::world {

void CameraController::set_zoom_limits(float cam_zoom_min, float cam_zoom_max) {
  // Written as !(x > 0) so that NaN is refused along with zero and negative values. A refused call
  // leaves the earlier limits in force.
  if (!(cam_zoom_min > 0) || !(cam_zoom_max > 0) || !std::isfinite(cam_zoom_min) ||
      !std::isfinite(cam_zoom_max)) {
    log::error("Camera zoom limits ignored: " + std::to_string(cam_zoom_min) + ".." +
               std::to_string(cam_zoom_max));
    return;
  }
  // The limits may come in either order: 10 and 3 are stored as 3..10. The camera itself is not
  // touched until the next settle.
  zoom_min_ = std::min(cam_zoom_min, cam_zoom_max);
  zoom_max_ = std::max(cam_zoom_min, cam_zoom_max);
}

float CameraController::wheel_zoom_per_step() const {
  // Limits 3..11 with 4 steps give 2 units of size per step. Zero or fewer steps fall back to the
  // fixed speed, which also avoids dividing by zero.
  if (auto_wheel_zoom && wheel_zoom_steps > 0) return (zoom_max_ - zoom_min_) / wheel_zoom_steps;
  return wheel_zoom_speed;
}

void CameraController::start_auto_wheel_zoom(float wheel_value, bool disable_wheel) {
  // Set before the checks, so the flag takes effect even when the call returns without zooming.
  disable_wheel_zoom = disable_wheel;
  Camera* cam = camera();
  if (!mouse_input || !cam || !is_active_and_enabled() || !std::isfinite(wheel_value)) return;
  const Vec2 middle = engine().screen().size() / 2;
  // A positive wheel value makes the size smaller and so zooms in. Anchoring at the middle of the
  // screen keeps the centre in place unless the limits shift it.
  zoom_to(cam->orthographic_size - wheel_value * wheel_zoom_per_step(), cam->screen_to_world(middle), middle);
}

// A collider and a rectangle replace each other, so the latest call wins. Passing null leaves no
// boundary at all.
void CameraController::set_boundary(physics::Collider2D* collider) {
  boundary_collider_ = collider;
  boundary_rect_.reset();
}

void CameraController::set_boundary(Rect rect) {
  if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.w) || !std::isfinite(rect.h)) {
    log::error("Camera boundary ignored: it is not a finite rectangle");
    return;
  }
  // Corners given the other way round describe the same rectangle.
  if (rect.w < 0) rect = {rect.x + rect.w, rect.y, -rect.w, rect.h};
  // A y of 8 with a height of -3 becomes a y of 5 with a height of 3.
  if (rect.h < 0) rect = {rect.x, rect.y + rect.h, rect.w, -rect.h};
  boundary_rect_ = rect;
  boundary_collider_ = nullptr;
}

void CameraController::clear_boundary() {
  boundary_rect_.reset();
  boundary_collider_ = nullptr;
}

std::optional<Rect> CameraController::boundary() const {
  // The collider's bounds are read anew on each call, so a boundary that moves or grows is
  // followed.
  if (boundary_collider_) return boundary_collider_->bounds();
  return boundary_rect_;
}

Camera* CameraController::camera() const { return game_object().get_component<Camera>(); }

void CameraController::set_touch_input(TouchInputController* input) {
  touch_input_ = input;
  // Before creation the controller is just remembered; on_created does the subscribing.
  if (created_) subscribe();
}

void CameraController::on_created() {
  created_ = true;
  // Can only switch the flag on: mouse input enabled beforehand stays on when no mouse is found.
  mouse_input = mouse_input || engine().input().has_mouse;
  // A touch controller given before creation takes precedence over one on the same object.
  if (!touch_input_) touch_input_ = game_object().get_component<TouchInputController>();
  subscribe();
}

void CameraController::on_shown() {
  // Wherever a scripted move left the view is where settling starts from: no jump.
  settled_ = current_view();
}

// The event handlers capture this, so they must be gone before the component is.
void CameraController::on_destroyed() { unsubscribe(); }

void CameraController::subscribe() {
  // Dropping the old handlers first keeps a repeated call from adding them twice, which would pan
  // twice for one drag.
  unsubscribe();
  TouchInputController* input = touch_input_.get();
  if (!input) return;
  // Remembered apart from touch_input_, which may already name a new controller by the time the
  // handlers have to be removed from the old one.
  subscribed_ = input;
  drag_id_ = input->dragged.add([this](Vec2 from, Vec2 to) { pan(from, to); });
  pinch_id_ = input->pinched.add([this](const PinchStep& step) { pinch(step); });
  wheel_id_ = input->wheel_turned.add([this](float delta, Vec2 at) { wheel(delta, at); });
  tap_id_ = input->tapped.add([this](const TapGesture& t) { tap(t); });
}

void CameraController::unsubscribe() {
  // Null when that controller has been destroyed, and then there is nothing left to remove from.
  if (TouchInputController* input = subscribed_.get()) {
    input->dragged.remove(drag_id_);
    input->pinched.remove(pinch_id_);
    input->wheel_turned.remove(wheel_id_);
    input->tapped.remove(tap_id_);
  }
  subscribed_ = nullptr;
}

ViewState CameraController::current_view() const {
  const Camera* cam = camera();
  return {transform().position().xy(), cam ? cam->orthographic_size : 1.f};
}

ViewLimits CameraController::limits() const {
  const Camera* cam = camera();
  // Put together afresh on each call, so changed limits, boundary or screen shape count from the
  // next settle on.
  return {zoom_min_, zoom_max_, boundary(), cam ? cam->aspect() : 1.f, covered_bottom};
}

void CameraController::settle(float keep) { settle(keep, limits()); }

// keep is the share of the gap outside the limits that remains: input handlers pass 1, look_at
// passes 0, and a resting camera gets a value in between that depends on the frame time.
void CameraController::settle(float keep, const ViewLimits& within) {
  Camera* cam = camera();
  if (!cam) return;
  const ViewState now = current_view();
  // Before anything has been settled, the present view stands in as its own predecessor.
  const ViewState view = settle_view(now, settled_.value_or(now), within, keep);
  cam->orthographic_size = view.size;
  // Settling works in x and y; z is carried over so the camera keeps its depth.
  const float z = transform().position().z;
  transform().set_position({view.center.x, view.center.y, z});
  settled_ = view;
}

// Callers make sure there is a camera and work out world_anchor beforehand, because changing the
// size changes which world point lies under a pixel.
void CameraController::zoom_to(float size, Vec2 world_anchor, Vec2 screen_point) {
  Camera* cam = camera();
  // The size first, as the player's own zoom may not leave the limits; then the place that
  // keeps the anchor under the fingers at that size.
  const ViewState before = settled_.value_or(current_view());
  // No boundary is passed here, so this settles the size alone; the boundary is applied by the
  // settle at the end, once the centre is known.
  cam->orthographic_size = settle_view({before.center, size}, before, {zoom_min_, zoom_max_, {}, 1}, 1).size;
  // Must come after the size is set, as pixels_per_unit depends on it. At 108 pixels per unit, a
  // finger 216 pixels right of the middle gives an offset of 2, so an anchor at x = 7 puts the
  // centre at x = 5.
  const Vec2 offset = (screen_point - engine().screen().size() / 2) / cam->pixels_per_unit();
  const Vec2 center = world_anchor - offset;
  transform().set_position({center.x, center.y, transform().position().z});
  settle(1);
}

void CameraController::pan(Vec2 from_screen, Vec2 to_screen) {
  Camera* cam = camera();
  if (!cam || !is_active_and_enabled()) return;
  // The camera moves against the finger so the world stays under it: 108 pixels to the right at
  // 108 pixels per unit shifts the camera by -1.
  const Vec2 shift = cam->screen_to_world(from_screen) - cam->screen_to_world(to_screen);
  const Vec3 p = transform().position();
  transform().set_position({p.x + shift.x, p.y + shift.y, p.z});
  settle(1);
}

void CameraController::pinch(const PinchStep& step) {
  Camera* cam = camera();
  // Refuses a distance of zero or NaN, as the zoom divides by it.
  if (!cam || !is_active_and_enabled() || !(step.distance > 0)) return;
  const Vec2 anchor = cam->screen_to_world(step.previous_center);
  // Fingers going from 100 to 200 pixels apart halve the size, say from 5 to 2.5. The point under
  // the old centre is placed under the new one, so a single step both zooms and pans.
  zoom_to(cam->orthographic_size * step.previous_distance / step.distance, anchor, step.center);
}

void CameraController::wheel(float delta, Vec2 screen_point) {
  Camera* cam = camera();
  // disable_wheel_zoom holds back wheel events only; start_auto_wheel_zoom calls zoom_to directly
  // and still works.
  if (!cam || !is_active_and_enabled() || disable_wheel_zoom) return;
  const Vec2 anchor = cam->screen_to_world(screen_point);
  zoom_to(cam->orthographic_size - delta * wheel_zoom_per_step(), anchor, screen_point);
}

void CameraController::tap(const TapGesture& t) {
  Camera* cam = camera();
  // Asks whether the object is active, not whether this component is enabled, so picking goes on
  // while panning and zooming are switched off.
  if (!cam || t.is_long_tap || !game_object().active_in_hierarchy()) return;
  if (auto hit = world::pick(*cam, engine().service<physics::Physics2D>(), t.position)) picked.invoke(*hit);
}

void CameraController::look_at(Vec2 world_point) {
  if (!std::isfinite(world_point.x) || !std::isfinite(world_point.y)) return;
  const float z = transform().position().z;
  transform().set_position({world_point.x, world_point.y, z});
  // Only the place is kept inside; the zoom stays as it is, even outside the limits.
  ViewLimits within = limits();
  const float size = current_view().size;
  // A size of 12 with limits 3..10 widens them to 3..12 for this call; the stored limits do not
  // change.
  within.zoom_min = std::min(within.zoom_min, size);
  within.zoom_max = std::max(within.zoom_max, size);
  // A keep of 0 brings the place inside at once instead of easing it in over later frames.
  settle(0, within);
}

namespace {

// The tolerance is 0.0001 up to a magnitude of 1 and grows in proportion beyond it, to 0.05 at
// 500, so float rounding is not taken for a move.
bool close(float a, float b) { return std::fabs(a - b) <= 1e-4f * std::max(1.f, std::fabs(a)); }

bool same_view(const ViewState& a, const ViewState& b) {
  return close(a.center.x, b.center.x) && close(a.center.y, b.center.y) && close(a.size, b.size);
}

}  // namespace

void CameraController::on_late_frame() {
  // Flights, scripted zooms and changed limits or boundaries all land here before the frame is
  // drawn. While something else moves the camera (a flight) it runs its course as long as it
  // does not take the view farther out; once the camera rests, a view left outside closes half
  // its gap every settle_half_life of real time.
  const bool moved_by_others = settled_ && !same_view(current_view(), *settled_);
  // Unscaled time, so the view also settles while the game is paused.
  const double dt = engine().time().unscaled_delta_time();
  float keep = 1;
  // With a half-life of 0.1 s, a frame of 0.05 s keeps 2^-0.5, about 0.71 of the gap. A half-life
  // of zero or less closes it within one frame.
  if (!moved_by_others)
    keep = settle_half_life > 0 ? static_cast<float>(std::exp2(-dt / settle_half_life)) : 0.f;
  settle(keep);
}

CameraDescription CameraController::describe() const {
  CameraDescription d;
  d.position = transform().position();
  // Without a camera, the description keeps its own default size.
  if (const Camera* cam = camera()) d.orthographic_size = cam->orthographic_size;
  d.zoom_min = zoom_min_;
  d.zoom_max = zoom_max_;
  d.boundary = boundary();
  const TouchInputController* input = touch_input_.get();
  // Both touch fields are false when there is no touch controller.
  d.touch_input_enabled = input && input->is_active_and_enabled();
  d.camera_controller_enabled = is_active_and_enabled();
  d.draggable = input && input->draggable;
  return d;
}

}  // namespace engine::world
