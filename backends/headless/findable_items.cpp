/*
 * Searches the live object hierarchy for tap targets and turns them into screen points. A search
 * yields a WorldTarget holding plain pointers into the scene, which the aiming functions then
 * read, so it should be used before the object can be destroyed. Callers must test `object` first,
 * because aim_point dereferences both pointers.
 */
#include "backends/headless/findable_items.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/camera_controller.hpp"

namespace automation {

bool is_findable(const engine::GameObject& o) {
  return o.active_in_hierarchy() && !o.pending_destroy() && o.compare_tag(kFindableTag) &&
         o.get_component<engine::physics::Collider2D>();
}

WorldTarget nth_with_collider(engine::Engine& e, const std::string& name, int wanted, bool findable_only) {
  WorldTarget t;
  e.for_each_object([&](engine::GameObject& o) {
    // Testing `t.object` first makes the rest of the walk do nothing once the match is found, so
    // `seen` stays equal to `wanted`.
    if (t.object || (!name.empty() && o.name() != name) || !o.active_in_hierarchy() || o.pending_destroy())
      return;
    if (findable_only && !o.compare_tag(kFindableTag)) return;
    auto* found = o.get_component<engine::physics::Collider2D>();
    // Only objects that passed every filter are counted. With two matches and `wanted` 3, the
    // target stays empty and `seen` is 2, which callers put in their message.
    if (found && ++t.seen == wanted) {
      t.object = &o;
      t.collider = found;
    }
  });
  return t;
}

engine::world::Camera* main_camera(engine::Engine& e) {
  auto* registry = e.find_service<engine::world::CameraRegistry>();
  return registry ? registry->main() : nullptr;
}

engine::world::CameraController* camera_controller(engine::Engine& e) {
  if (auto* cam = main_camera(e))
    if (auto* controller = cam->game_object().get_component<engine::world::CameraController>())
      return controller;
  engine::world::CameraController* found = nullptr;
  e.for_each_object([&](engine::GameObject& o) {
    if (!found && o.active_in_hierarchy()) found = o.get_component<engine::world::CameraController>();
  });
  return found;
}

// The object's own position unless its shape sits off it.
engine::Vec3 aim_point(const WorldTarget& t) {
  const engine::Vec3 p = t.object->transform().position();
  if (t.collider->overlap_point({p.x, p.y})) return p;
  const engine::Vec2 centre = t.collider->bounds().center();
  return {centre.x, centre.y, p.z};
}

std::optional<engine::Vec2> screen_point(engine::Engine& e, const WorldTarget& t) {
  engine::world::Camera* cam = main_camera(e);
  if (!cam) return std::nullopt;
  return cam->world_to_screen(aim_point(t));
}

bool on_screen(engine::Engine& e, engine::Vec2 p) {
  const engine::Vec2 screen = e.screen().size();
  // The far edges are excluded: on a screen 800 wide, x 799.5 is inside and 800 is not.
  return p.x >= 0 && p.x < screen.x && p.y >= 0 && p.y < screen.y;
}

bool bring_into_view(engine::Engine& e, const WorldTarget& t) {
  auto* controller = camera_controller(e);
  if (!controller) return false;
  const engine::Vec3 aim = aim_point(t);
  controller->look_at({aim.x, aim.y});
  return true;
}

}  // namespace automation
