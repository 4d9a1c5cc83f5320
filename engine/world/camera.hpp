#pragma once
// An orthographic camera looking along +z at the world: things with a larger z are farther
// away. It fills the whole screen; its aspect follows engine.screen(). Screen points are pixels
// with the origin at the bottom-left corner and y up. The camera does not turn.

#include <cstddef>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine::world {

class Camera : public Component {
 public:
  // Half the height of the view in world units: a smaller value shows less of the world.
  float orthographic_size = 5;
  Color background = Color::rgba8(49, 77, 121);

  // Screen width over height.
  float aspect() const;
  float pixels_per_unit() const;
  // Size of the visible part of the world, in world units.
  Vec2 view_size() const;
  Rect view_rect() const;

  Vec2 world_to_screen(Vec3 world) const;
  Vec2 screen_to_world(Vec2 screen) const;

  // The main camera of the current engine: see CameraRegistry::main.
  static Camera* main();

 protected:
  void on_shown() override;
  void on_hidden() override;
};

// The shown cameras of a run, an engine service.
class CameraRegistry {
 public:
  // The camera made main, whenever it is shown; else the first shown camera tagged "MainCamera";
  // else the first camera shown.
  Camera* main() const;
  void set_main(Camera* camera);
  // In the order they were shown.
  const std::vector<Camera*>& cameras() const { return cameras_; }

 private:
  friend class Camera;
  std::vector<Camera*> cameras_;
  Ref<Camera> chosen_;
};

}  // namespace engine::world
