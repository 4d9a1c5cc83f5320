#pragma once
// A polygon outline in the object's space, convex or not. Item outlines traced around artwork
// are often concave and have more corners than one physics shape allows, so the outline is cut
// into convex pieces when it is set.

#include <vector>

#include "engine/physics/collider2d.hpp"

namespace engine::physics {

class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  // An outline that is not a simple polygon (fewer than three corners, no area, crossing
  // edges, non-finite numbers) is logged and leaves the collider without a shape.
  void set_points(std::vector<Vec2> points);

 protected:
  void local_pieces(std::vector<ConvexPiece>& out) const override;

 private:
  std::vector<Vec2> points_;
  std::vector<std::vector<Vec2>> pieces_;
};

}  // namespace engine::physics
