/*
 * Checks an outline, turns it counter-clockwise and returns it whole when it is convex with at
 * most eight corners, or else cuts it into triangles by ear clipping. Winding is settled before
 * the convexity test and the clipping, because both take a positive cross product to mean a left
 * turn. A failed check returns no pieces and a text saying why.
 */
#include "engine/physics/polygon_split.hpp"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float signed_area(const std::vector<Vec2>& p) {
  float twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

// Flat corners pass. A five-pointed star drawn in one stroke turns left at every corner and would
// pass too, so crossing edges must be ruled out first.
bool is_convex_ccw(const std::vector<Vec2>& p) {
  for (std::size_t i = 0; i < p.size(); ++i)
    if (cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
  return true;
}

// True only for a proper crossing: an end that just touches the other segment makes a product
// zero, which does not count.
bool segments_cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool has_crossing_edges(const std::vector<Vec2>& p) {
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (segments_cross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  return false;
}

// The border counts as inside, so a corner lying on the cut line also blocks the ear.
bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping on a counter-clockwise simple polygon.
std::vector<std::vector<Vec2>> triangulate(std::vector<Vec2> p) {
  std::vector<std::vector<Vec2>> out;
  std::size_t guard = p.size() * p.size();
  while (p.size() > 3 && guard-- > 0) {
    const std::size_t n = p.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n && !clipped; ++i) {
      const Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      if (cross(a, b, c) <= 0) continue;  // reflex or flat corner: not an ear
      bool empty = true;
      for (std::size_t k = 0; k < n && empty; ++k) {
        if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
        if (inside_triangle(p[k], a, b, c)) empty = false;
      }
      if (!empty) continue;
      out.push_back({a, b, c});
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    // Drops the triangles cut so far, so the caller reports a failure instead of a partial shape.
    if (!clipped) return {};
  }
  if (p.size() == 3 && cross(p[0], p[1], p[2]) > 0) out.push_back(p);
  return out;
}

}  // namespace

PolygonSplit split_into_convex_pieces(const std::vector<Vec2>& outline) {
  if (outline.size() < 3) return {{}, "fewer than three points"};
  for (Vec2 v : outline)
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {{}, "a point is not a finite number"};
  std::vector<Vec2> p = outline;
  const float area = signed_area(p);
  // Negated so that NaN fails too: huge finite coordinates can overflow to infinity minus
  // infinity.
  if (!(std::fabs(area) > 1e-8f)) return {{}, "the outline has no area"};
  if (area < 0) std::reverse(p.begin(), p.end());
  if (has_crossing_edges(p)) return {{}, "edges cross each other"};
  if (is_convex_ccw(p) && p.size() <= max_piece_corners) return {{p}, {}};
  auto triangles = triangulate(std::move(p));
  if (triangles.empty()) return {{}, "the outline could not be cut into triangles"};
  return {std::move(triangles), {}};
}

}  // namespace engine::physics
