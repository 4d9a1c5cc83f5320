#pragma once
// Position, rotation and scale of an object relative to its parent. The scene is 2D: world
// placement composes translation, rotation about z and x/y scale; z passes through for sorting.

#include "engine/core/math.hpp"

namespace engine {

class GameObject;

// 2D affine map: [a c tx; b d ty].
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 apply_vector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& o) const;
  Affine2 inverse() const;
  static Affine2 trs(Vec2 t, float degrees, Vec2 s);
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 local_position;
  Vec3 local_euler;  // degrees; only z turns the 2D scene
  Vec3 local_scale{1, 1, 1};

  GameObject& game_object() const { return owner_; }
  Transform* parent() const;

  Affine2 local_matrix() const;
  Affine2 world_matrix() const;

  Vec3 position() const;
  void set_position(Vec3 world);
  float rotation_z() const;  // world rotation in degrees
  void set_rotation_z(float world_degrees);
  Vec2 lossy_scale() const;

  Vec2 transform_point(Vec2 local) const { return world_matrix().apply(local); }
  Vec2 inverse_transform_point(Vec2 world) const { return world_matrix().inverse().apply(world); }

 private:
  GameObject& owner_;
};

}  // namespace engine
