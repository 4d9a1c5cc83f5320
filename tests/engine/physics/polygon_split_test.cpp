/*
 * Outlines go through split_into_convex_pieces, and the result is judged by geometry rather than
 * by an exact list of pieces, so the way an outline is cut may change freely. Usable outlines must
 * give small counter-clockwise pieces whose areas add up to the outline's own. Unusable ones must
 * give no pieces and a fixed problem text.
 */
#include "engine/physics/polygon_split.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using engine::physics::max_piece_corners;
using engine::physics::split_into_convex_pieces;

// Shoelace formula: the sum of cross products of neighbouring corners is twice the area, positive
// for counter-clockwise order and negative for clockwise. The triangle (0,0), (1,0), (0,1) sums to
// 1 and gives 0.5.
float area(const std::vector<Vec2>& p) {
  float twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    twice += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
  return twice / 2;
}

// Corners lie on the unit circle; counting the angle down instead of up gives the same shape in
// clockwise order.
std::vector<Vec2> regular(int corners, bool clockwise = false) {
  std::vector<Vec2> p;
  for (int i = 0; i < corners; ++i) {
    const float t = 6.2831853f * static_cast<float>(clockwise ? -i : i) / static_cast<float>(corners);
    p.push_back({std::cos(t), std::sin(t)});
  }
  return p;
}

TEST(PolygonSplitTest, UsableOutlinesBecomeConvexCounterClockwisePiecesThatCoverThem) {
  struct Case {
    const char* name;
    std::vector<Vec2> outline;
    std::size_t pieces;  // 0: more than one, any number
  };
  const std::vector<Case> cases = {
      {"triangle", {{0, 0}, {1, 0}, {0, 1}}, 1},
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
      {"octagon, the most one piece holds", regular(max_piece_corners), 1},
      {"twelve corners", regular(12), 0},
      {"clockwise twelve corners", regular(12, true), 0},
      {"concave L", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 0},
      {"notched rug", {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, 0},
      {"square with corners along its edges",
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}},
       0},
      {"L with a corner along an edge", {{0, 0}, {1.5f, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto split = split_into_convex_pieces(c.outline);
    ASSERT_TRUE(split.problem.empty()) << split.problem;
    if (c.pieces) {
      EXPECT_EQ(split.pieces.size(), c.pieces);
    } else {
      EXPECT_GT(split.pieces.size(), 1u);
    }
    float covered = 0;
    for (const auto& piece : split.pieces) {
      EXPECT_LE(piece.size(), static_cast<std::size_t>(max_piece_corners));
      EXPECT_GT(area(piece), 0);  // counter-clockwise
      covered += area(piece);
    }
    // A clockwise outline has a negative area, hence the fabs. The concave L must come to 5: a 3
    // by 1 foot and a 1 by 2 upright. A piece lost or covered twice would shift the sum.
    EXPECT_NEAR(covered, std::fabs(area(c.outline)), 1e-4);
  }
}

TEST(PolygonSplitTest, UnusableOutlinesSayWhy) {
  struct Case {
    std::vector<Vec2> outline;
    const char* problem;
  };
  // The last outline has a signed area of -3, so the area check alone would let it pass; its first
  // and third edges cross at (0.75, 0.75).
  const std::vector<Case> cases = {
      {{}, "fewer than three points"},
      {{{0, 0}, {1, 1}}, "fewer than three points"},
      {{{0, 0}, {1, 1}, {2, 2}}, "the outline has no area"},
      {{{0, 0}, {NAN, 1}, {1, 0}}, "a point is not a finite number"},
      {{{0, 0}, {INFINITY, 1}, {1, 0}}, "a point is not a finite number"},
      {{{0, 0}, {3, 3}, {3, 0}, {0, 1}}, "edges cross each other"},
  };
  for (const Case& c : cases) {
    const auto split = split_into_convex_pieces(c.outline);
    EXPECT_EQ(split.problem, c.problem);
    EXPECT_TRUE(split.pieces.empty());
  }
}

}  // namespace
