/*
 * Fades the cloud sprites under one cover together, then deactivates the cover; a cover without
 * sprites is deactivated at once.
 */
#include "game/play/area_reveal.hpp"

#include "engine/tween/tween.hpp"
#include "engine/world/sprite_renderer.hpp"

void AreaReveal::Play() {
  if (played_) return;
  // Set before the cover is checked, so a call without clouds also counts as the one play.
  played_ = true;
  engine::GameObject* cover = clouds.get();
  if (!cover) return;
  std::vector<engine::world::SpriteRenderer*> sprites;
  cover->get_components_in_children(sprites);
  if (sprites.empty()) {
    cover->set_active(false);
    return;
  }
  engine::Ref<engine::GameObject> cover_ref(cover);
  for (auto* sprite : sprites) {
    engine::tween::fade(
        engine::tween::Target(sprite), [sprite] { return sprite->color; },
        [sprite](engine::Color c) { sprite->color = c; }, 0.f, fade_seconds)
        ->set_ease(engine::tween::Ease::InQuad);
  }
  engine::tween::delayed_call(fade_seconds, [cover_ref] {
    if (auto* c = cover_ref.get()) c->set_active(false);
  });
}
