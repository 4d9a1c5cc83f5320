/*
 * Finds the collider drawn on top at a screen point. pick turns the point into a world position,
 * asks physics for the colliders there, and keeps those that share the highest draw rank. Only if
 * several remain does hierarchy order decide between them.
 */
#include "engine/world/pick.hpp"

#include <unordered_set>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/draw_rank.hpp"
#include "engine/world/hierarchy_order.hpp"

namespace engine::world {
namespace {

struct Candidate {
  physics::Collider2D* collider;
  DrawRank rank;
};

// Past this many objects tied on rank, one walk of the hierarchy beats comparing them in pairs.
constexpr std::size_t pairwise_ties = 8;

// The candidate whose object comes last in hierarchy order.
const Candidate& last_in_hierarchy(const std::vector<Candidate>& tied) {
  // Needs at least one candidate.
  const Candidate* last = &tied.front();
  if (tied.size() <= pairwise_ties) {
    for (const Candidate& c : tied)
      if (comes_before_in_hierarchy(last->collider->game_object(), c.collider->game_object())) last = &c;
    return *last;
  }
  std::unordered_set<const GameObject*> wanted;
  for (const Candidate& c : tied) wanted.insert(&c.collider->game_object());
  const GameObject* found = nullptr;
  // The walk runs in hierarchy order, so the last wanted object it meets is the one left in found.
  last->collider->engine().for_each_object([&](GameObject& o) {
    if (wanted.count(&o)) found = &o;
  });
  // With several colliders on that object the first in the list wins, just as in the pairwise
  // branch, where an object never comes before itself.
  for (const Candidate& c : tied)
    if (&c.collider->game_object() == found) return c;
  return *last;
}

}  // namespace

std::optional<PickHit> pick(const Camera& camera, physics::Physics2D& physics, Vec2 screen_point) {
  const Vec2 at = camera.screen_to_world(screen_point);
  const float camera_z = camera.transform().position().z;
  // Saves allocations per tap.
  thread_local std::vector<physics::Collider2D*> under;
  thread_local std::vector<Candidate> top;
  physics.overlap_point(at, under);
  // The list outlives the call, so it still holds the colliders of the previous pick.
  top.clear();
  for (physics::Collider2D* c : under) {
    const Candidate candidate{c, draw_rank_of(c->game_object())};
    if (candidate.rank.z < camera_z) continue;  // behind the camera
    // Everything in top has the same rank: a lower candidate is skipped, a higher one empties the
    // list, an equal one joins. Sorting orders 1, 3, 3, 2 leave the two 3s.
    if (!top.empty() && drawn_after(top.front().rank, candidate.rank)) continue;
    if (!top.empty() && drawn_after(candidate.rank, top.front().rank)) top.clear();
    top.push_back(candidate);
  }
  if (top.empty()) return std::nullopt;
  const Candidate& best = top.size() == 1 ? top.front() : last_in_hierarchy(top);
  return PickHit{
      best.collider, &best.collider->game_object(), {at.x, at.y, best.rank.z}, best.rank.z - camera_z};
}

}  // namespace engine::world
