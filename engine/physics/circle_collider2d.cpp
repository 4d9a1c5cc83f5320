/*
 * Describes the circle as a single piece without points, which the base class takes as round.
 */
#include "engine/physics/circle_collider2d.hpp"

namespace engine::physics {

void CircleCollider2D::set_radius(float radius) {
  radius_ = radius;
  shape_changed();
}

void CircleCollider2D::local_pieces(std::vector<ConvexPiece>& out) const {
  out.push_back({{}, offset(), radius_});
}

}  // namespace engine::physics
