#include "engine/world/draw_rank.hpp"

#include "engine/core/game_object.hpp"
#include "engine/world/sprite_renderer.hpp"

namespace engine::world {

DrawRank draw_rank_of(const GameObject& object) {
  DrawRank rank;
  rank.z = object.transform().position().z;
  // Walked by hand: picking ranks every collider under a tap, and this allocates nothing.
  for (const auto& c : object.components()) {
    const auto* r = dynamic_cast<const SpriteRenderer*>(c.get());
    if (r && r->is_active_and_enabled()) {
      rank.sorting_order = r->sorting_order;
      break;
    }
  }
  return rank;
}

}  // namespace engine::world
