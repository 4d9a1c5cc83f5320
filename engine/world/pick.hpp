#pragma once
// What a tap on the world hits: the ray from the camera through the tap point, along +z, meets
// every collider under that point that is not behind the camera. The one drawn on top wins (see
// draw_rank.hpp): the highest sorting order of the object's shown SpriteRenderer (objects without
// one rank below every sprite), then the smallest z, then the later object in hierarchy order. So
// the player picks what they see. Colliders follow their objects at the end of each frame: a tap
// picks what was drawn.

#include <optional>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}
namespace engine::physics {
class Collider2D;
class Physics2D;
}  // namespace engine::physics

namespace engine::world {

class Camera;

struct PickHit {
  physics::Collider2D* collider = nullptr;
  GameObject* game_object = nullptr;
  Vec3 point;          // the tap in the world, at the collider's depth
  float distance = 0;  // from the camera along the ray
};

std::optional<PickHit> pick(const Camera& camera, physics::Physics2D& physics, Vec2 screen_point);

}  // namespace engine::world
