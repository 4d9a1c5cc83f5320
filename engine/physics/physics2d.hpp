#pragma once
// The 2D physics world of a run (one Box2D world), an engine service.
//
// Each frame, in the physics phase, it steps the world in fixed steps of Time::fixed_delta_time
// from accumulated game time: before a step colliders and bodies follow their objects'
// transforms, after it moving bodies write theirs back and contact events go out to the
// ContactHandler2D components of the two objects. Transforms are followed again at the end of
// each frame, so a tap at the start of the next frame picks what was drawn.

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

class b2World;

namespace engine {
class Engine;
}

namespace engine::physics {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
};

class Physics2D {
 public:
  explicit Physics2D(Engine& engine);
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  Vec2 gravity() const;
  void set_gravity(Vec2 gravity);
  // Whether queries report trigger colliders too.
  bool queries_hit_triggers = true;

  // Colliders whose shape contains the point, each once, in no particular order.
  std::vector<Collider2D*> overlap_point(Vec2 world_point);
  // The same into a buffer the caller keeps, for per-frame use without allocation.
  void overlap_point(Vec2 world_point, std::vector<Collider2D*>& out);
  // Colliders whose shape overlaps the rectangle with these two opposite corners.
  std::vector<Collider2D*> overlap_area(Vec2 corner_a, Vec2 corner_b);
  // Nearest collider along the ray. A shape the ray starts inside is not hit (Box2D's rule).
  std::optional<RaycastHit2D> raycast(Vec2 origin, Vec2 direction,
                                      float distance = std::numeric_limits<float>::infinity());
  // Every collider along the ray, nearest first.
  std::vector<RaycastHit2D> raycast_all(Vec2 origin, Vec2 direction,
                                        float distance = std::numeric_limits<float>::infinity());

  // Runs the fixed steps that `seconds` of game time (plus what is left from earlier) call for.
  void advance(double seconds);
  // Brings every collider and body to its object's current transform.
  void sync_transforms();
  std::size_t collider_count() const { return colliders_.size(); }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  class ContactQueue;

  struct ContactEvent {
    Ref<Collider2D> a, b;
    bool trigger = false;
    bool begin = false;
  };

  void add(Collider2D& collider);
  void remove(Collider2D& collider);
  void add(Rigidbody2D& body);
  void remove(Rigidbody2D& body);
  void request_build(Collider2D& collider);
  void build_pending();
  void step_once();
  void deliver_contacts();
  std::vector<RaycastHit2D> cast_ray(Vec2 origin, Vec2 direction, float distance, bool nearest_only);

  Engine& engine_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactQueue> contacts_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Ref<Collider2D>> pending_builds_;
  double accumulator_ = 0;
  Event<>::Id physics_listener_ = 0;
  Event<>::Id frame_end_listener_ = 0;
};

}  // namespace engine::physics
