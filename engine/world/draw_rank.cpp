#include "engine/world/draw_rank.hpp"

#include "engine/core/game_object.hpp"
#include "engine/world/sprite_renderer.hpp"

namespace engine::world {

DrawRank draw_rank_of(const GameObject& object) {
  DrawRank rank;
  rank.z = object.transform().position().z;
  for (const SpriteRenderer* r : object.get_components<SpriteRenderer>()) {
    if (r->is_active_and_enabled()) {
      rank.sorting_order = r->sorting_order;
      break;
    }
  }
  return rank;
}

}  // namespace engine::world
