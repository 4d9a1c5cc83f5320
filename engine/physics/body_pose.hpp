#pragma once
// The pose of a physics body (position and turn) taken from an object's world matrix, and the
// object's remaining scale expressed in that body's frame. Box2D bodies cannot scale, so scale
// is baked into the shapes.

#include <cmath>

#include "engine/core/transform.hpp"

namespace engine::physics {

struct Pose {
  Vec2 position;
  float radians = 0;
};

inline Pose rigid_part(const Affine2& m) {
  float radians = 0;
  if (m.a != 0 || m.b != 0)
    radians = std::atan2(m.b, m.a);
  else if (m.c != 0 || m.d != 0)
    radians = std::atan2(-m.c, m.d);
  return {{m.tx, m.ty}, radians};
}

// inverse(pose) × world, written out so that an object on its own body gets an exact zero
// translation whatever its distance from the origin.
inline Affine2 relative_to(Pose body, const Affine2& world) {
  const float cs = std::cos(body.radians), sn = std::sin(body.radians);
  const float dx = world.tx - body.position.x, dy = world.ty - body.position.y;
  return {cs * world.a + sn * world.b, -sn * world.a + cs * world.b,
          cs * world.c + sn * world.d, -sn * world.c + cs * world.d,
          cs * dx + sn * dy,           -sn * dx + cs * dy};
}

inline bool same(const Affine2& p, const Affine2& q) {
  return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

// Rounding in the chain of world matrices moves a resting shape by far less than this.
inline bool nearly_same(const Affine2& p, const Affine2& q, float tolerance = 1e-4f) {
  return std::fabs(p.a - q.a) <= tolerance && std::fabs(p.b - q.b) <= tolerance &&
         std::fabs(p.c - q.c) <= tolerance && std::fabs(p.d - q.d) <= tolerance &&
         std::fabs(p.tx - q.tx) <= tolerance && std::fabs(p.ty - q.ty) <= tolerance;
}

inline bool is_finite(const Affine2& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
         std::isfinite(m.tx) && std::isfinite(m.ty);
}

}  // namespace engine::physics
