#pragma once
// The small signed-distance toolkit the interface pictures are painted with: 2D points, distance
// functions for circles, boxes, capsules and polygons, and a float canvas that layers
// anti-aliased fills. Coordinates have their origin at the picture's centre, y down.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "backends/sdl/pixmap.hpp"

namespace engine::sdl::sdf {


struct P {
  float x, y;
};
inline P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
inline P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
inline P operator*(P a, float s) { return {a.x * s, a.y * s}; }
inline float dot(P a, P b) { return a.x * b.x + a.y * b.y; }
inline float len(P a) { return std::sqrt(dot(a, a)); }

struct Rgba {
  float r, g, b, a = 1;
};
constexpr Rgba hex(std::uint32_t rgb, float a = 1) {
  return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
}
constexpr Rgba white{1, 1, 1, 1};

// Signed distances in pixels: negative inside. Coordinates have their origin at the picture's
// centre, y down.
using Sdf = std::function<float(P)>;

inline float circle(P p, P c, float r) { return len(p - c) - r; }
inline float box(P p, P c, P half, float radius) {
  const P d = p - c;
  const P q{std::abs(d.x) - half.x + radius, std::abs(d.y) - half.y + radius};
  const P outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
  return len(outside) + std::min(std::max(q.x, q.y), 0.f) - radius;
}
inline float capsule(P p, P a, P b, float r) {
  const P pa = p - a, ba = b - a;
  const float h = std::clamp(dot(pa, ba) / dot(ba, ba), 0.f, 1.f);
  return len(pa - ba * h) - r;
}
inline float polygon(P p, const std::vector<P>& v) {
  float d = dot(p - v[0], p - v[0]);
  float s = 1;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const P e = v[j] - v[i], w = p - v[i];
    const P b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.f, 1.f);
    d = std::min(d, dot(b, b));
    const bool c1 = p.y >= v[i].y;
    const bool c2 = p.y < v[j].y;
    const bool c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}
inline std::vector<P> star_points(int points, float outer, float inner, float turn = 0) {
  std::vector<P> v;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    const float a =
        turn + static_cast<float>(i) * std::numbers::pi_v<float> / points - std::numbers::pi_v<float> / 2;
    v.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return v;
}
// Where a layer can cover anything. Small parts of a large picture say so, which saves visiting
// every pixel of the picture for each of them.
struct Area {
  P lo, hi;
};
constexpr Area everywhere{{-1e9f, -1e9f}, {1e9f, 1e9f}};
// Holds every pixel within `r` of the segment from `a` to `b`, and the half pixel of
// anti-aliasing beyond.
inline Area around(P a, P b, float r) {
  const float m = r + 1;
  return {{std::min(a.x, b.x) - m, std::min(a.y, b.y) - m}, {std::max(a.x, b.x) + m, std::max(a.y, b.y) + m}};
}
inline Area grown(Area a, float by) { return {{a.lo.x - by, a.lo.y - by}, {a.hi.x + by, a.hi.y + by}}; }

inline Sdf unite(Sdf a, Sdf b) {
  return [a = std::move(a), b = std::move(b)](P p) { return std::min(a(p), b(p)); };
}
inline Sdf grow(Sdf a, float by) {
  return [a = std::move(a), by](P p) { return a(p) - by; };
}

// Accumulates layers painted one over another, then resolves to straight-alpha bytes.
class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h, Rgba{0, 0, 0, 0}) {}

  void fill(const Sdf& shape, Rgba colour, Area area = everywhere) {
    paint(
        [&](P p, Rgba& out) {
          out = colour;
          out.a *= std::clamp(0.5f - shape(p), 0.f, 1.f);
        },
        area);
  }
  // `shader` sets the colour and coverage of each pixel whose centre lies in `area`.
  void paint(const std::function<void(P, Rgba&)>& shader, Area area = everywhere) {
    // Pixel centres sit at x + 0.5 - w / 2.
    const int x0 = std::max(0, static_cast<int>(std::ceil(area.lo.x + w_ / 2.f - 0.5f)));
    const int x1 = std::min(w_ - 1, static_cast<int>(std::floor(area.hi.x + w_ / 2.f - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(area.lo.y + h_ / 2.f - 0.5f)));
    const int y1 = std::min(h_ - 1, static_cast<int>(std::floor(area.hi.y + h_ / 2.f - 0.5f)));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        Rgba src{0, 0, 0, 0};
        shader({x + 0.5f - w_ / 2.f, y + 0.5f - h_ / 2.f}, src);
        if (src.a <= 0) continue;
        Rgba& dst = px_[static_cast<std::size_t>(y) * w_ + x];
        const float a = src.a + dst.a * (1 - src.a);
        const auto mix = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
        dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a};
      }
    }
  }
  Pixmap resolve() const {
    Pixmap out(w_, h_);
    for (std::size_t i = 0; i < px_.size(); ++i) {
      const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
      };
      out.rgba[i * 4 + 0] = byte(px_[i].r);
      out.rgba[i * 4 + 1] = byte(px_[i].g);
      out.rgba[i * 4 + 2] = byte(px_[i].b);
      out.rgba[i * 4 + 3] = byte(px_[i].a);
    }
    return out;
  }

 private:
  int w_, h_;
  std::vector<Rgba> px_;
};

inline Rgba hue(float h, float s, float v) {
  const float c = v * s, hp = std::fmod(h, 1.f) * 6, x = c * (1 - std::abs(std::fmod(hp, 2.f) - 1));
  const float m = v - c;
  std::array<float, 3> rgb{};
  if (hp < 1)
    rgb = {c, x, 0};
  else if (hp < 2)
    rgb = {x, c, 0};
  else if (hp < 3)
    rgb = {0, c, x};
  else if (hp < 4)
    rgb = {0, x, c};
  else if (hp < 5)
    rgb = {x, 0, c};
  else
    rgb = {c, 0, x};
  return {rgb[0] + m, rgb[1] + m, rgb[2] + m, 1};
}

// An outline colour layer under a fill: reads on light and dark backgrounds alike.
inline void outlined(Canvas& c, const Sdf& shape, Rgba fill, Rgba outline, float width, Area area = everywhere) {
  c.fill(grow(shape, width), outline, grown(area, width));
  c.fill(shape, fill, area);
}

}  // namespace engine::sdl::sdf
