/*
 * Converts between world units and screen pixels for an orthographic camera, and keeps the list
 * from which the main camera is picked. The scale comes from the screen height and the
 * orthographic size, and the view's width follows from the aspect. Cameras enter the registry when
 * shown and leave it when hidden, so the list holds them in the order shown.
 */
#include "engine/world/camera.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace engine::world {
namespace {
// Keeps the projection finite when a tween or bad data drives the size to zero.
constexpr float smallest_size = 1e-4f;
}  // namespace

float Camera::aspect() const {
  const Screen& screen = engine().screen();
  return screen.height() > 0 ? static_cast<float>(screen.width()) / static_cast<float>(screen.height()) : 1.f;
}

float Camera::pixels_per_unit() const {
  const int height = engine().screen().height();
  // A screen 1080 pixels high at size 5 gives 1080 / 10 = 108 pixels per unit. A height of 0
  // counts as 1 to keep the result above zero, since screen_to_world divides by it.
  return static_cast<float>(height > 0 ? height : 1) / (2 * std::max(orthographic_size, smallest_size));
}

Vec2 Camera::view_size() const {
  const float height = 2 * std::max(orthographic_size, smallest_size);
  return {height * aspect(), height};
}

Rect Camera::view_rect() const {
  const Vec2 size = view_size();
  const Vec2 center = transform().position().xy();
  return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

Vec2 Camera::world_to_screen(Vec3 world) const {
  const Vec2 screen_center = engine().screen().size() / 2;
  // At 108 pixels per unit, a point 2 units right of the camera lands 216 pixels right of the
  // screen's centre. The point's z plays no part.
  return screen_center + (world.xy() - transform().position().xy()) * pixels_per_unit();
}

Vec2 Camera::screen_to_world(Vec2 screen) const {
  const Vec2 screen_center = engine().screen().size() / 2;
  return transform().position().xy() + (screen - screen_center) / pixels_per_unit();
}

Camera* Camera::main() {
  Engine* e = Engine::current_or_null();
  return e ? e->service<CameraRegistry>().main() : nullptr;
}

void Camera::on_shown() { engine().service<CameraRegistry>().cameras_.push_back(this); }

void Camera::on_hidden() {
  // Looks the registry up without requiring it: if there is none, there is no list to leave.
  if (auto* registry = engine().find_service<CameraRegistry>()) std::erase(registry->cameras_, this);
}

Camera* CameraRegistry::main() const {
  // A chosen camera counts only while it is in the shown list. When hidden it is passed over but
  // stays chosen, so it becomes main again once shown.
  if (Camera* c = chosen_.get(); c && std::find(cameras_.begin(), cameras_.end(), c) != cameras_.end())
    return c;
  for (Camera* c : cameras_)
    if (c->game_object().compare_tag("MainCamera")) return c;
  return cameras_.empty() ? nullptr : cameras_.front();
}

// Null drops the choice and leaves main() to the tag and the order.
void CameraRegistry::set_main(Camera* camera) { chosen_ = camera; }

}  // namespace engine::world
