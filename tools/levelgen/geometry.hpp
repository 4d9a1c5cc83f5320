#pragma once
// Plane geometry for laying out levels and checking them: points, world placements of nodes and
// the two collider shapes the levels use. Doubles throughout; the level files round what they
// store, so the tool's own arithmetic never shows in the output.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace levelgen {

struct Point {
  double x = 0, y = 0;
};

inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

inline Point rotated(Point p, double degrees) {
  const double r = degrees * std::numbers::pi / 180.0;
  const double c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Axis-aligned, lower-left corner and size, y up.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(Point p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  bool contains(const Box& o) const {
    return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h;
  }
  Point center() const { return {x + w / 2, y + h / 2}; }
};

// Where a node sits in the world: its local position, turn and scale applied under its parent's.
struct Placement {
  Point position;
  double rotation = 0;  // degrees, counter-clockwise
  double scale_x = 1, scale_y = 1;

  Point apply(Point local) const {
    const Point r = rotated({local.x * scale_x, local.y * scale_y}, rotation);
    return {position.x + r.x, position.y + r.y};
  }
  Placement then(const Placement& child) const {
    return {apply(child.position), rotation + child.rotation, scale_x * child.scale_x,
            scale_y * child.scale_y};
  }
  double larger_scale() const { return std::max(std::abs(scale_x), std::abs(scale_y)); }
};

// A circle, or a box turned by `rotation` about its centre, in world units.
struct Shape {
  enum class Kind { Circle, Box } kind = Kind::Circle;
  Point center;
  double radius = 0;              // circles
  double half_w = 0, half_h = 0;  // boxes
  double rotation = 0;

  static Shape circle(Point c, double r) { return {Kind::Circle, c, r, 0, 0, 0}; }
  static Shape box(Point c, double half_w, double half_h, double rotation) {
    return {Kind::Box, c, 0, half_w, half_h, rotation};
  }

  bool contains(Point p) const {
    if (kind == Kind::Circle) return distance(p, center) <= radius;
    const Point local = rotated({p.x - center.x, p.y - center.y}, -rotation);
    return std::abs(local.x) <= half_w && std::abs(local.y) <= half_h;
  }
  Box bounds() const {
    if (kind == Kind::Circle) return {center.x - radius, center.y - radius, 2 * radius, 2 * radius};
    const double r = rotation * std::numbers::pi / 180.0;
    const double ex = std::abs(half_w * std::cos(r)) + std::abs(half_h * std::sin(r));
    const double ey = std::abs(half_w * std::sin(r)) + std::abs(half_h * std::cos(r));
    return {center.x - ex, center.y - ey, 2 * ex, 2 * ey};
  }
  // The furthest a point of the shape lies from its centre.
  double reach() const { return kind == Kind::Circle ? radius : std::hypot(half_w, half_h); }

  // Points spread evenly over the shape, slightly inside its edge: what "part of the shape is
  // still free" is measured on.
  std::vector<Point> samples() const {
    std::vector<Point> out;
    if (kind == Kind::Circle) {
      out.push_back(center);
      for (const auto& [ring, count] : {std::pair{0.45, 8}, std::pair{0.85, 14}})
        for (int i = 0; i < count; ++i) {
          const double a = 2 * std::numbers::pi * (i + 0.5 * ring) / count;
          out.push_back({center.x + ring * radius * std::cos(a), center.y + ring * radius * std::sin(a)});
        }
      return out;
    }
    constexpr int steps = 5;
    for (int i = 0; i < steps; ++i)
      for (int j = 0; j < steps; ++j) {
        const Point local{(-0.9 + 1.8 * i / (steps - 1)) * half_w, (-0.9 + 1.8 * j / (steps - 1)) * half_h};
        const Point r = rotated(local, rotation);
        out.push_back({center.x + r.x, center.y + r.y});
      }
    return out;
  }
};

}  // namespace levelgen
