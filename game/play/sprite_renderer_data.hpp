#pragma once
// Frame-by-frame animation of one item's sprite.

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/sprite.hpp"
#include "engine/world/sprite_renderer.hpp"

struct SpriteRendererData {
  engine::Ref<engine::world::SpriteRenderer> spriteRenderer;
  std::vector<engine::SpritePtr> sprites;
  float duration = 1;
  int currentSpriteIndex = 0;
  float elapsedTime = 0;

  // Shows the next frame; a list without frames has nothing to show and stays as it is.
  void SwitchSprite();
  void UpdateElapsedTime(float delta);
  bool HasElapsed() const { return elapsedTime >= duration; }
};
