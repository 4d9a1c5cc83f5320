#pragma once
// Where a world object stands in the drawing: lower sorting order first, then farther from the
// camera (larger z) first; ties go to hierarchy order, later on top. Sprites and picking share
// this rank so that a tap picks exactly what the player sees on top.

#include <climits>

namespace engine {
class GameObject;
}

namespace engine::world {

struct DrawRank {
  // Objects without a shown sprite rank below every sprite.
  static constexpr int no_sprite = INT_MIN;
  int sorting_order = no_sprite;
  float z = 0;
};

// The rank of an object by its first shown SpriteRenderer, if any, at its world depth.
DrawRank draw_rank_of(const GameObject& object);

// Whether `a` is drawn after `b` by rank alone (false on a tie).
inline bool drawn_after(DrawRank a, DrawRank b) {
  if (a.sorting_order != b.sorting_order) return a.sorting_order > b.sorting_order;
  return a.z < b.z;
}

}  // namespace engine::world
