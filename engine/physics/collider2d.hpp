#pragma once
// Base of the 2D colliders. While the component is shown its shape sits in the physics world
// (on the body of the nearest Rigidbody2D up the hierarchy, or on a static body of its own);
// hiding the component or its object takes it out of every query and contact.

#include <cstddef>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

class b2Body;
class b2Fixture;

namespace engine::physics {

class Physics2D;
class Rigidbody2D;

// A convex piece of a collider in its object's local space: a polygon, or a circle when
// `points` is empty.
struct ConvexPiece {
  std::vector<Vec2> points;
  Vec2 center;
  float radius = 0;
};

class Collider2D : public Component {
 public:
  // A run that is abandoned tears its objects down without hiding them first: the world must
  // then forget this collider rather than reach it after it is gone.
  ~Collider2D() override;

  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 offset);
  bool is_trigger() const { return is_trigger_; }
  void set_trigger(bool trigger);
  // Mass per square unit when the collider rides on a dynamic body.
  float density() const { return density_; }
  void set_density(float density);

  // The rigidbody whose body carries this collider, if any.
  Rigidbody2D* attached_rigidbody() const { return rigidbody_; }
  // Whether the shape is in the physics world now: shown, and not collapsed to nothing.
  bool in_world() const { return !fixtures_.empty(); }
  // How many convex pieces of the shape are in the world (a concave outline has several).
  std::size_t piece_count() const { return fixtures_.size(); }
  // Against the shape as the physics world holds it; a collider out of the world holds nothing.
  bool overlap_point(Vec2 world_point) const;
  // World bounding box of the outline under the current transform, in the world or not (a
  // camera boundary may be a collider that never takes part in picking).
  Rect bounds() const;

 protected:
  Collider2D() = default;

  virtual void local_pieces(std::vector<ConvexPiece>& out) const = 0;
  // Subclasses call this after changing their shape.
  void shape_changed();

  void on_shown() override;
  void on_hidden() override;

 private:
  friend class Physics2D;
  friend class Rigidbody2D;

  // (Re)creates the fixtures on the right body from the current transform.
  void build();
  // Follows a moved transform: a new pose moves the body, a new scale rebuilds the shape.
  void sync();
  void destroy_fixtures();
  void remove_from_world();
  // The body of `rigidbody_` is going away; the fixtures went with it.
  void lose_rigidbody();
  Rigidbody2D* find_rigidbody() const;

  Vec2 offset_;
  bool is_trigger_ = false;
  float density_ = 1;

  Physics2D* physics_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;
  b2Body* own_body_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  Affine2 synced_world_;
  Affine2 synced_relative_;  // object space → body space at the last build
  bool synced_ = false;
  std::size_t slot_ = 0;  // index in the physics world's collider list
};

}  // namespace engine::physics
