/*
 * Works out each object's 2D placement from its parent chain. Nothing is cached: a world query
 * climbs through the owners' parents and recomputes, so a changed local field shows at the next
 * call. The setters use the parent's world values backwards to find the local value that gives the
 * wanted world one.
 */
#include "engine/core/transform.hpp"

#include <numbers>

#include "engine/core/game_object.hpp"

namespace engine {

Affine2 Affine2::operator*(const Affine2& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::inverse() const {
  const float det = a * d - b * c;
  // A zero scale on either axis gives determinant 0. The identity then stands in for the inverse,
  // so set_position under such a parent stores world x and y unchanged.
  if (det == 0) return {};
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2 Affine2::trs(Vec2 t, float degrees, Vec2 s) {
  const float r = degrees * std::numbers::pi_v<float> / 180.f;
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Affine2 Transform::local_matrix() const {
  return Affine2::trs(local_position.xy(), local_euler.z, {local_scale.x, local_scale.y});
}

// The parent stands on the left, so the local map applies first. A child at local (2, 0) under a
// parent at (10, 0) turned 90 degrees lands at (10, 2).
Affine2 Transform::world_matrix() const {
  const Transform* p = parent();
  return p ? p->world_matrix() * local_matrix() : local_matrix();
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  if (!p) return local_position;
  const Vec2 w = p->world_matrix().apply(local_position.xy());
  return {w.x, w.y, p->position().z + local_position.z};
}

void Transform::set_position(Vec3 world) {
  const Transform* p = parent();
  if (!p) {
    local_position = world;
    return;
  }
  const Vec2 l = p->world_matrix().inverse().apply(world.xy());
  local_position = {l.x, l.y, world.z - p->position().z};
}

// Angles are summed without wrapping: 350 under a parent at 20 reads 370.
float Transform::rotation_z() const {
  const Transform* p = parent();
  return (p ? p->rotation_z() : 0.f) + local_euler.z;
}

void Transform::set_rotation_z(float world_degrees) {
  const Transform* p = parent();
  local_euler.z = world_degrees - (p ? p->rotation_z() : 0.f);
}

Vec2 Transform::lossy_scale() const {
  const Transform* p = parent();
  const Vec2 ps = p ? p->lossy_scale() : Vec2{1, 1};
  return {ps.x * local_scale.x, ps.y * local_scale.y};
}

}  // namespace engine
