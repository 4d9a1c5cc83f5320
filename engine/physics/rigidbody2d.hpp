#pragma once
// A physics body for the colliders on its object and below it. Dynamic and kinematic bodies
// move their object after each physics step; moving the object from game code teleports the
// body. Angles are in degrees, counter-clockwise, as in Transform.

#include <cstddef>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

class b2Body;

namespace engine::physics {

class Collider2D;
class Physics2D;

enum class BodyType { Static, Kinematic, Dynamic };

class Rigidbody2D : public Component {
 public:
  // As for colliders: an abandoned run's world forgets the body instead of reaching it later.
  ~Rigidbody2D() override;

  BodyType body_type() const { return type_; }
  void set_body_type(BodyType type);
  float gravity_scale() const { return gravity_scale_; }
  void set_gravity_scale(float scale);
  Vec2 velocity() const;
  void set_velocity(Vec2 velocity);
  float angular_velocity() const;  // degrees per second
  void set_angular_velocity(float degrees_per_second);
  float linear_damping() const { return linear_damping_; }
  void set_linear_damping(float damping);
  float angular_damping() const { return angular_damping_; }
  void set_angular_damping(float damping);

  const std::vector<Collider2D*>& attached_colliders() const { return attached_; }

 protected:
  void on_shown() override;
  void on_hidden() override;

 private:
  friend class Collider2D;
  friend class Physics2D;

  void attach(Collider2D& collider);
  void detach(Collider2D& collider);
  // Game code moved the object since the last step: the body jumps there.
  void follow_transform();
  void write_transform();

  BodyType type_ = BodyType::Dynamic;
  float gravity_scale_ = 1;
  Vec2 velocity_;
  float angular_velocity_ = 0;
  float linear_damping_ = 0;
  float angular_damping_ = 0.05f;

  Physics2D* physics_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> attached_;
  Affine2 written_world_;
  std::size_t slot_ = 0;
};

}  // namespace engine::physics
