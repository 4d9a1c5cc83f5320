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
namespace {

// Centre of the view along one axis: inside [lo, lo + size], or the middle when it cannot fit.
float clamp_axis(float center, float half_view, float lo, float size) {
  if (2 * half_view >= size) return lo + size / 2;
  return std::clamp(center, lo + half_view, lo + size - half_view);
}

}  // namespace

void CameraController::set_zoom_limits(float cam_zoom_min, float cam_zoom_max) {
  if (!(cam_zoom_min > 0) || !(cam_zoom_max > 0) || !std::isfinite(cam_zoom_min) || !std::isfinite(cam_zoom_max)) {
    log::error("Camera zoom limits ignored: " + std::to_string(cam_zoom_min) + ".." + std::to_string(cam_zoom_max));
    return;
  }
  zoom_min_ = std::min(cam_zoom_min, cam_zoom_max);
  zoom_max_ = std::max(cam_zoom_min, cam_zoom_max);
}

float CameraController::wheel_zoom_per_step() const {
  if (auto_wheel_zoom && wheel_zoom_steps > 0) return (zoom_max_ - zoom_min_) / wheel_zoom_steps;
  return wheel_zoom_speed;
}

void CameraController::set_boundary(physics::Collider2D* collider) {
  boundary_collider_ = collider;
  boundary_rect_.reset();
}

void CameraController::set_boundary(Rect rect) {
  boundary_rect_ = rect;
  boundary_collider_ = nullptr;
}

void CameraController::clear_boundary() {
  boundary_rect_.reset();
  boundary_collider_ = nullptr;
}

std::optional<Rect> CameraController::boundary() const {
  if (boundary_collider_) return boundary_collider_->bounds();
  return boundary_rect_;
}

Camera* CameraController::camera() const { return game_object().get_component<Camera>(); }

void CameraController::set_touch_input(TouchInputController* input) {
  touch_input_ = input;
  if (created_) subscribe();
}

void CameraController::on_created() {
  created_ = true;
  if (!touch_input_) touch_input_ = game_object().get_component<TouchInputController>();
  subscribe();
}

void CameraController::on_destroyed() { unsubscribe(); }

void CameraController::subscribe() {
  unsubscribe();
  TouchInputController* input = touch_input_.get();
  if (!input) return;
  subscribed_ = input;
  drag_id_ = input->dragged.add([this](Vec2 from, Vec2 to) { pan(from, to); });
  pinch_id_ = input->pinched.add([this](const PinchStep& step) { pinch(step); });
  wheel_id_ = input->wheel_turned.add([this](float delta, Vec2 at) { wheel(delta, at); });
  tap_id_ = input->tapped.add([this](const TapGesture& t) { tap(t); });
}

void CameraController::unsubscribe() {
  if (TouchInputController* input = subscribed_.get()) {
    input->dragged.remove(drag_id_);
    input->pinched.remove(pinch_id_);
    input->wheel_turned.remove(wheel_id_);
    input->tapped.remove(tap_id_);
  }
  subscribed_ = nullptr;
}

float CameraController::clamp_zoom(float size) const { return std::clamp(size, zoom_min_, zoom_max_); }

void CameraController::zoom_to(float size, Vec2 world_anchor, Vec2 screen_point) {
  Camera* cam = camera();
  cam->orthographic_size = size;
  const Vec2 offset = (screen_point - engine().screen().size() / 2) / cam->pixels_per_unit();
  const Vec2 center = world_anchor - offset;
  const float z = transform().position().z;
  transform().set_position({center.x, center.y, z});
  keep_inside_boundary();
}

void CameraController::pan(Vec2 from_screen, Vec2 to_screen) {
  Camera* cam = camera();
  if (!cam || !is_active_and_enabled()) return;
  const Vec2 shift = cam->screen_to_world(from_screen) - cam->screen_to_world(to_screen);
  const Vec3 p = transform().position();
  transform().set_position({p.x + shift.x, p.y + shift.y, p.z});
  keep_inside_boundary();
}

void CameraController::pinch(const PinchStep& step) {
  Camera* cam = camera();
  if (!cam || !is_active_and_enabled()) return;
  const Vec2 anchor = cam->screen_to_world(step.previous_center);
  zoom_to(clamp_zoom(cam->orthographic_size * step.previous_distance / step.distance), anchor, step.center);
}

void CameraController::wheel(float delta, Vec2 screen_point) {
  Camera* cam = camera();
  if (!cam || !is_active_and_enabled() || disable_wheel_zoom) return;
  const Vec2 anchor = cam->screen_to_world(screen_point);
  zoom_to(clamp_zoom(cam->orthographic_size - delta * wheel_zoom_per_step()), anchor, screen_point);
}

void CameraController::tap(const TapGesture& t) {
  Camera* cam = camera();
  if (!cam || t.is_long_tap || !game_object().active_in_hierarchy()) return;
  if (auto hit = world::pick(*cam, engine().service<physics::Physics2D>(), t.position)) picked.invoke(*hit);
}

void CameraController::look_at(Vec2 world_point) {
  const float z = transform().position().z;
  transform().set_position({world_point.x, world_point.y, z});
  keep_inside_boundary();
}

void CameraController::on_late_frame() {
  // Limits and boundary may have changed under the camera; it settles back within them.
  if (Camera* cam = camera()) cam->orthographic_size = clamp_zoom(cam->orthographic_size);
  keep_inside_boundary();
}

void CameraController::keep_inside_boundary() {
  Camera* cam = camera();
  const auto bounds = boundary();
  if (!cam || !bounds) return;
  const Vec2 half = cam->view_size() / 2;
  const Vec3 p = transform().position();
  transform().set_position({clamp_axis(p.x, half.x, bounds->x, bounds->w),
                            clamp_axis(p.y, half.y, bounds->y, bounds->h), p.z});
}

CameraDescription CameraController::describe() const {
  CameraDescription d;
  d.position = transform().position();
  if (const Camera* cam = camera()) d.orthographic_size = cam->orthographic_size;
  d.zoom_min = zoom_min_;
  d.zoom_max = zoom_max_;
  d.boundary = boundary();
  const TouchInputController* input = touch_input_.get();
  d.touch_input_enabled = input && input->is_active_and_enabled();
  d.camera_controller_enabled = is_active_and_enabled();
  d.draggable = input && input->draggable;
  return d;
}

}  // namespace engine::world
