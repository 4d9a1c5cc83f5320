#pragma once
// Finding things in the world under the camera the way a player's eye does: objects by name,
// the level's items that can still be collected, and where on the screen a tap lands on them.
// Shared by the scenario commands and the headless demo's player.

#include <optional>
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class Engine;
class GameObject;
namespace physics {
class Collider2D;
}
namespace world {
class Camera;
class CameraController;
}  // namespace world
}  // namespace engine

namespace automation {

// The game tags an item of a level with this for as long as it may be collected.
inline constexpr const char* kFindableTag = "HidddenObject";

bool is_findable(const engine::GameObject& o);

struct WorldTarget {
  engine::GameObject* object = nullptr;
  engine::physics::Collider2D* collider = nullptr;
  int seen = 0;  // how many candidates came before the search stopped
};

// The `wanted`-th (1-based, in hierarchy order) active object with a collider called `name` (any
// name when empty); with `findable_only`, only items that can still be collected count.
WorldTarget nth_with_collider(engine::Engine& e, const std::string& name, int wanted, bool findable_only);

engine::world::Camera* main_camera(engine::Engine& e);
// The touch camera of the main camera, or else the first one in the hierarchy.
engine::world::CameraController* camera_controller(engine::Engine& e);

// A point the collider holds, so a tap lands on the thing and not beside it.
engine::Vec3 aim_point(const WorldTarget& t);
// Where the main camera shows the target, on the screen or not; empty without a main camera.
std::optional<engine::Vec2> screen_point(engine::Engine& e, const WorldTarget& t);
bool on_screen(engine::Engine& e, engine::Vec2 p);
// Moves the camera at once to the target, kept inside its boundary. False without a touch camera.
bool bring_into_view(engine::Engine& e, const WorldTarget& t);

}  // namespace automation
