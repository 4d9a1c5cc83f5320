#pragma once
// What a tap on the world hits: the ray from the camera through the tap point, along +z, meets
// every collider under that point that is not behind the camera. The nearest wins: the smallest
// z; on equal z the higher sorting order of the object's SpriteRenderer (objects without one
// rank below every sprite); then the later object in hierarchy order. That is the thing drawn on
// top, so the player picks what they see.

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
  Vec3 point;            // the tap in the world, at the collider's depth
  float distance = 0;    // from the camera along the ray
};

std::optional<PickHit> pick(const Camera& camera, physics::Physics2D& physics, Vec2 screen_point);

}  // namespace engine::world
