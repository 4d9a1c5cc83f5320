#pragma once
// Gives each listed sprite renderer the picture at the same place of the picture list.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/sprite.hpp"
#include "engine/world/sprite_renderer.hpp"

class MapPiecesAssign : public engine::Component {
 public:
  std::vector<engine::Ref<engine::world::SpriteRenderer>> allSpritesRenders;
  std::vector<engine::SpritePtr> allSprites;

  // Pictures without a renderer at their place are left unused rather than read past the list.
  void AssignAll();

 protected:
  void on_first_frame() override { AssignAll(); }
};
