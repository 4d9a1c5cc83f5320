#include "engine/world/pick.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/draw_rank.hpp"
#include "engine/world/hierarchy_order.hpp"

namespace engine::world {
namespace {

struct Candidate {
  PickHit hit;
  DrawRank rank;
};

bool on_top_of(const Candidate& a, const Candidate& b) {
  if (drawn_after(a.rank, b.rank)) return true;
  if (drawn_after(b.rank, a.rank)) return false;
  if (a.hit.game_object != b.hit.game_object)
    return comes_before_in_hierarchy(*b.hit.game_object, *a.hit.game_object);
  return false;  // two colliders on one object: the first found stays
}

}  // namespace

std::optional<PickHit> pick(const Camera& camera, physics::Physics2D& physics, Vec2 screen_point) {
  const Vec2 at = camera.screen_to_world(screen_point);
  const float camera_z = camera.transform().position().z;
  // Saves an allocation per tap.
  thread_local std::vector<physics::Collider2D*> under;
  physics.overlap_point(at, under);
  std::optional<Candidate> best;
  for (physics::Collider2D* c : under) {
    GameObject& object = c->game_object();
    const Candidate candidate{{c, &object, {at.x, at.y, 0}, 0}, draw_rank_of(object)};
    if (candidate.rank.z < camera_z) continue;  // behind the camera
    if (!best || on_top_of(candidate, *best)) best = candidate;
  }
  if (!best) return std::nullopt;
  best->hit.point.z = best->rank.z;
  best->hit.distance = best->rank.z - camera_z;
  return best->hit;
}

}  // namespace engine::world
