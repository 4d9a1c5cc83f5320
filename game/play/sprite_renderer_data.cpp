/*
 * Cycles through a list of sprites, with elapsed time gathered by UpdateElapsedTime and set back
 * to zero at each switch.
 */
#include "game/play/sprite_renderer_data.hpp"

void SpriteRendererData::SwitchSprite() {
  if (sprites.empty()) return;
  // Wraps to the start: with 3 sprites, index 2 becomes (2 + 1) % 3 = 0.
  currentSpriteIndex = (currentSpriteIndex + 1) % static_cast<int>(sprites.size());
  if (auto* renderer = spriteRenderer.get())
    renderer->sprite = sprites[static_cast<std::size_t>(currentSpriteIndex)];
  elapsedTime = 0;
}

void SpriteRendererData::UpdateElapsedTime(float delta) { elapsedTime += delta; }
