#pragma once
// Cuts a simple polygon into convex pieces that one Box2D polygon shape can hold.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::physics {

inline constexpr int max_piece_corners = 8;  // b2_maxPolygonVertices

struct PolygonSplit {
  std::vector<std::vector<Vec2>> pieces;  // counter-clockwise
  std::string problem;                    // empty when the outline was usable
};

// A convex outline with few enough corners stays whole; anything else becomes triangles.
PolygonSplit split_into_convex_pieces(const std::vector<Vec2>& outline);

}  // namespace engine::physics
