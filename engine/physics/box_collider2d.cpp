/*
 * Gives the base class one four-cornered piece centred on the offset.
 */
#include "engine/physics/box_collider2d.hpp"

namespace engine::physics {

void BoxCollider2D::set_size(Vec2 size) {
  size_ = size;
  shape_changed();
}

void BoxCollider2D::local_pieces(std::vector<ConvexPiece>& out) const {
  const Vec2 h = size_ / 2;
  const Vec2 o = offset();
  // Size {2, 4} at offset {1, 0} spans (0, -2) to (2, 2).
  out.push_back(
      {{o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}}, {}, 0});
}

}  // namespace engine::physics
