/*
 * Cuts an outline into convex pieces once, when it is set, and later hands out copies of them
 * moved by the collider's offset.
 */
#include "engine/physics/polygon_collider2d.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/polygon_split.hpp"

namespace engine::physics {

void PolygonCollider2D::set_points(std::vector<Vec2> points) {
  points_ = std::move(points);
  PolygonSplit split = split_into_convex_pieces(points_);
  if (!split.problem.empty())
    log::error("PolygonCollider2D on " + game_object().name() + " has no shape: " + split.problem);
  pieces_ = std::move(split.pieces);
  // Runs after a failed split too: pieces_ is empty then, so nothing of the previous outline is
  // left.
  shape_changed();
}

void PolygonCollider2D::local_pieces(std::vector<ConvexPiece>& out) const {
  for (const auto& piece : pieces_) {
    ConvexPiece moved{piece, {}, 0};
    for (Vec2& v : moved.points) v = v + offset();
    out.push_back(std::move(moved));
  }
}

}  // namespace engine::physics
