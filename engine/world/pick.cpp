#include "engine/world/pick.hpp"

#include <climits>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/hierarchy_order.hpp"
#include "engine/world/sprite_renderer.hpp"

namespace engine::world {
namespace {

int sorting_order_of(const GameObject& o) {
  const auto* renderer = o.get_component<SpriteRenderer>();
  return renderer ? renderer->sorting_order : INT_MIN;
}

bool in_front_of(const PickHit& a, const PickHit& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  const int oa = sorting_order_of(*a.game_object), ob = sorting_order_of(*b.game_object);
  if (oa != ob) return oa > ob;
  return comes_before_in_hierarchy(*b.game_object, *a.game_object);
}

}  // namespace

std::optional<PickHit> pick(const Camera& camera, physics::Physics2D& physics, Vec2 screen_point) {
  const Vec2 at = camera.screen_to_world(screen_point);
  const float camera_z = camera.transform().position().z;
  thread_local std::vector<physics::Collider2D*> under;
  physics.overlap_point(at, under);
  std::optional<PickHit> best;
  for (physics::Collider2D* c : under) {
    const float z = c->transform().position().z;
    if (z < camera_z) continue;  // behind the camera
    const PickHit hit{c, &c->game_object(), {at.x, at.y, z}, z - camera_z};
    if (!best || in_front_of(hit, *best)) best = hit;
  }
  return best;
}

}  // namespace engine::world
