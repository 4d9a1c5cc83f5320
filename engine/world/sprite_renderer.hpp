#pragma once
// A sprite drawn in the world at its object's place. Draw order: lower sorting order first, then
// farther from the camera (larger z) first, then hierarchy order.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/sprite.hpp"

namespace engine::world {

class SpriteRenderer : public Component {
 public:
  SpritePtr sprite;
  Color color = Color::white();
  // Mirrors the picture about its pivot.
  bool flip_x = false;
  bool flip_y = false;
  int sorting_order = 0;

  // The sprite's world size times the object's scale (always positive).
  Vec2 world_size() const;
  // Where the picture's bottom-left, bottom-right, top-right and top-left corners land in the
  // world, after flipping, turning and scaling: the renderer maps texture corners onto these.
  std::array<Vec2, 4> world_corners() const;
  Rect world_bounds() const;

 protected:
  void on_shown() override;
  void on_hidden() override;

 private:
  std::size_t slot_ = 0;  // index in the registry's list
};

// The shown sprite renderers of a run: an engine service the renderer walks each frame.
class SpriteRendererRegistry {
 public:
  // In no particular order.
  const std::vector<SpriteRenderer*>& shown() const { return shown_; }
  std::vector<SpriteRenderer*> in_draw_order() const;

 private:
  friend class SpriteRenderer;
  std::vector<SpriteRenderer*> shown_;
};

}  // namespace engine::world
