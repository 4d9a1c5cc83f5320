#include "backends/sdl/shape_painter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace engine::sdl {
namespace {

struct P {
  float x, y;
};
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator*(P a, float s) { return {a.x * s, a.y * s}; }
float dot(P a, P b) { return a.x * b.x + a.y * b.y; }
float len(P a) { return std::sqrt(dot(a, a)); }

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

float circle(P p, P c, float r) { return len(p - c) - r; }
float box(P p, P c, P half, float radius) {
  const P d = p - c;
  const P q{std::abs(d.x) - half.x + radius, std::abs(d.y) - half.y + radius};
  const P outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
  return len(outside) + std::min(std::max(q.x, q.y), 0.f) - radius;
}
float capsule(P p, P a, P b, float r) {
  const P pa = p - a, ba = b - a;
  const float h = std::clamp(dot(pa, ba) / dot(ba, ba), 0.f, 1.f);
  return len(pa - ba * h) - r;
}
float polygon(P p, const std::vector<P>& v) {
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
std::vector<P> star_points(int points, float outer, float inner, float turn = 0) {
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
Area around(P a, P b, float r) {
  const float m = r + 1;
  return {{std::min(a.x, b.x) - m, std::min(a.y, b.y) - m}, {std::max(a.x, b.x) + m, std::max(a.y, b.y) + m}};
}
Area grown(Area a, float by) { return {{a.lo.x - by, a.lo.y - by}, {a.hi.x + by, a.hi.y + by}}; }

Sdf unite(Sdf a, Sdf b) {
  return [a = std::move(a), b = std::move(b)](P p) { return std::min(a(p), b(p)); };
}
Sdf grow(Sdf a, float by) {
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

Rgba hue(float h, float s, float v) {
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
void outlined(Canvas& c, const Sdf& shape, Rgba fill, Rgba outline, float width, Area area = everywhere) {
  c.fill(grow(shape, width), outline, grown(area, width));
  c.fill(shape, fill, area);
}

void paint_tick(Canvas& c) {
  const Sdf tick = [](P p) {
    return std::min(capsule(p, {-34, 2}, {-10, 28}, 11), capsule(p, {-10, 28}, {36, -30}, 11));
  };
  outlined(c, tick, hex(0x35C759), white, 7);
}

void paint_cross(Canvas& c) {
  const Sdf cross = [](P p) {
    return std::min(capsule(p, {-30, -30}, {30, 30}, 11), capsule(p, {-30, 30}, {30, -30}, 11));
  };
  outlined(c, cross, hex(0xE5484D), white, 7);
}

void paint_hand(Canvas& c) {
  const Sdf hand = [](P p) {
    float d = capsule(p, {-8, -46}, {-8, 4}, 10.5f);     // index finger
    d = std::min(d, box(p, {6, 26}, {26, 22}, 13));      // palm
    d = std::min(d, capsule(p, {6, 4}, {6, 14}, 9.5f));  // folded fingers
    d = std::min(d, capsule(p, {20, 8}, {20, 16}, 9));
    d = std::min(d, capsule(p, {32, 14}, {32, 22}, 8));
    d = std::min(d, capsule(p, {-22, 22}, {-36, 6}, 9));  // thumb
    return d;
  };
  c.fill(grow(hand, 5), hex(0x2B2B3A));
  c.fill(hand, white);
  // Creases between the folded fingers.
  c.fill(
      [](P p) {
        return std::min(capsule(p, {13, 8}, {13, 20}, 1.2f), capsule(p, {26, 13}, {26, 24}, 1.2f));
      },
      hex(0x9A9AB0));
  c.fill([](P p) { return box(p, {6, 54}, {24, 8}, 3); }, hex(0x4D7CFE));  // cuff
}

void paint_chest(Canvas& c, bool open) {
  const Rgba wood = hex(0xA0622D), wood_dark = hex(0x7A4520), gold = hex(0xF2C94C), outline = hex(0x3D220E);
  const float body_top = open ? 10 : -8;
  const float body_bottom = open ? 72 : 56;
  const Sdf body = [=](P p) {
    return box(p, {0, (body_top + body_bottom) / 2}, {70, (body_bottom - body_top) / 2}, 8);
  };
  if (open) {
    // Light pours out of the open chest.
    c.paint([](P p, Rgba& out) {
      const float r = len(p - P{0, 0}) / 78;
      out = hex(0xFFF3B0);
      out.a = std::clamp(1 - r, 0.f, 1.f) * 0.9f;
    });
    const Sdf lid = [](P p) { return box(p, {0, -40}, {66, 14}, 10); };
    outlined(c, lid, wood_dark, outline, 4);
    c.fill([](P p) { return box(p, {0, -40}, {8, 14}, 2); }, gold);
    c.fill([](P p) { return box(p, {0, 12}, {66, 6}, 3); }, hex(0x2A160A));  // inside
  } else {
    const Sdf lid = [](P p) { return box(p, {0, -30}, {70, 26}, 20); };
    c.fill(grow(unite(lid, body), 4), outline);
    c.fill(lid, wood);
    c.fill([](P p) { return box(p, {0, -42}, {62, 8}, 6); }, hex(0xB8753A));  // lid highlight
  }
  outlined(c, body, wood, outline, 4);
  c.fill(
      [=](P p) {
        return std::min(box(p, {-42, (body_top + body_bottom) / 2}, {6, (body_bottom - body_top) / 2}, 2),
                        box(p, {42, (body_top + body_bottom) / 2}, {6, (body_bottom - body_top) / 2}, 2));
      },
      gold);
  c.fill([=](P p) { return box(p, {0, body_top + 3}, {70, 4}, 2); }, hex(0xD4A93A));
  const Sdf lock = [=](P p) { return box(p, {0, body_top + 12}, {12, 14}, 4); };
  outlined(c, lock, gold, outline, 2.5f);
  c.fill(
      [=](P p) {
        return std::min(circle(p, {0, body_top + 9}, 3.5f),
                        capsule(p, {0, body_top + 10}, {0, body_top + 18}, 1.8f));
      },
      outline);
}

void paint_wheel(Canvas& c, int size) {
  constexpr std::array<std::uint32_t, 8> colours{0xFF6B6B, 0xFFD93D, 0x6BCB77, 0x4D96FF,
                                                 0xFF9F45, 0xC77DFF, 0x4ECDC4, 0xFF85A1};
  const float s = size / 512.f;
  const float rim = 250 * s, face = 226 * s;
  c.fill([=](P p) { return circle(p, {0, 0}, rim); }, hex(0x5B3A8C), around({0, 0}, {0, 0}, rim));
  c.paint(
      [&](P p, Rgba& out) {
        // Segment 0 is centred on the top.
        const float turn = std::atan2(p.x, -p.y) / (2 * std::numbers::pi_v<float>)+1 + 1.f / 16;
        const int segment = static_cast<int>(std::fmod(turn, 1.f) * 8) % 8;
        out = hex(colours[segment]);
        out.a = std::clamp(0.5f - circle(p, {0, 0}, face), 0.f, 1.f);
      },
      around({0, 0}, {0, 0}, face));
  for (int i = 0; i < 8; ++i) {
    const float a = (i + 0.5f) * std::numbers::pi_v<float> / 4 - std::numbers::pi_v<float> / 2;
    const P tip{face * std::cos(a), face * std::sin(a)};
    c.fill([=](P p) { return capsule(p, {0, 0}, tip, 3 * s); }, white, around({0, 0}, tip, 3 * s));
  }
  for (int i = 0; i < 16; ++i) {
    const float a = i * std::numbers::pi_v<float> / 8;
    const P bulb{238 * s * std::cos(a), 238 * s * std::sin(a)};
    c.fill([=](P p) { return circle(p, bulb, 7 * s); }, i % 2 ? hex(0xFFF6D5) : hex(0xF2C94C),
           around(bulb, bulb, 7 * s));
  }
  outlined(
      c,
      [=](P p) {
        return circle(p, {0, 0}, 34 * s);
      },
      hex(0xF2C94C), white, 6 * s, around({0, 0}, {0, 0}, 34 * s));
  c.fill([=](P p) { return circle(p, {0, 0}, 14 * s); }, hex(0xFFF6D5), around({0, 0}, {0, 0}, 14 * s));
}

void paint_heart(Canvas& c) {
  c.fill(
      [](P p) {
        const float lobes = std::min(circle(p, {-24, -16}, 30), circle(p, {24, -16}, 30));
        // The point's upper corners sit on the lobes so the outline runs on without a notch.
        const float point = polygon(p, {{-53.4f, -10}, {53.4f, -10}, {0, 56}}) - 2;
        return std::min(lobes, point);
      },
      white);
}

void paint_lock(Canvas& c) {
  const Rgba outline = hex(0x3D3D4A);
  c.fill(
      [](P p) {
        const float ring = std::abs(circle(p, {0, -14}, 26)) - 8;
        return std::max(ring, p.y - (-6));
      },
      hex(0xB8BCC8));
  c.fill([](P p) { return std::max(capsule(p, {-26, -14}, {-26, 0}, 8), -p.y - 14); }, hex(0xB8BCC8));
  c.fill([](P p) { return std::max(capsule(p, {26, -14}, {26, 0}, 8), -p.y - 14); }, hex(0xB8BCC8));
  outlined(
      c,
      [](P p) {
        return box(p, {0, 24}, {40, 30}, 8);
      },
      hex(0xF2C94C), outline, 4);
  c.fill([](P p) { return std::min(circle(p, {0, 18}, 7), capsule(p, {0, 20}, {0, 36}, 3.5f)); }, outline);
}

void paint_bench(Canvas& c) {
  const Rgba iron = hex(0x3B3F4A), slat = hex(0xB9783F), slat_dark = hex(0x8E5A2C);
  for (float x : {-70.f, 70.f}) {
    c.fill(
        [=](P p) {
          return std::min(capsule(p, {x, -44}, {x, 56}, 5),
                          capsule(p, {x, 14}, {x + (x < 0 ? -10 : 10), 56}, 5));
        },
        iron);
  }
  for (float y : {-42.f, -18.f}) {
    outlined(
        c,
        [=](P p) {
          return box(p, {0, y}, {90, 9}, 4);
        },
        slat, slat_dark, 2);
  }
  outlined(
      c,
      [](P p) {
        return box(p, {0, 14}, {92, 8}, 4);
      },
      slat, slat_dark, 2);
  outlined(
      c,
      [](P p) {
        return box(p, {0, 30}, {88, 6}, 3);
      },
      slat, slat_dark, 2);
}

void paint_placeholder(Canvas& c, int w, int h, std::uint32_t seed) {
  const Rgba tone = hue(static_cast<float>(seed % 360) / 360.f, 0.55f, 0.9f);
  const float half = std::min(w, h) / 2.f - 6;
  outlined(
      c,
      [=](P p) {
        return box(p, {0, 0}, {half, half}, half * 0.3f);
      },
      tone, hex(0x30303A), 4);
  c.fill([=](P p) { return std::abs(circle(p, {0, 0}, half * 0.5f)) - half * 0.1f; }, white);
  c.fill([=](P p) { return circle(p, {0, 0}, half * 0.14f); }, white);
}

}  // namespace

Pixmap paint_shape(art::ShapeKind kind, int w, int h, std::uint32_t seed) {
  using K = art::ShapeKind;
  Canvas c(w, h);
  const float hw = w / 2.f, hh = h / 2.f, r = std::min(hw, hh);
  switch (kind) {
    case K::White: c.paint([](P, Rgba& out) { out = white; }); break;
    case K::PanelRounded: c.fill([=](P p) { return box(p, {0, 0}, {hw - 1, hh - 1}, 36); }, white); break;
    case K::ButtonRounded:
      c.fill([=](P p) { return box(p, {0, 0}, {hw - 1, hh - 1}, 36); }, hex(0xC4C4C4));
      c.fill([=](P p) { return box(p, {0, -5}, {hw - 1, hh - 6}, 34); }, white);
      break;
    case K::Bar: c.fill([=](P p) { return box(p, {0, 0}, {hw - 1, hh - 1}, hh - 1); }, white); break;
    case K::Circle: c.fill([=](P p) { return circle(p, {0, 0}, r - 1); }, white); break;
    case K::Ring:
      c.fill([=](P p) { return std::abs(circle(p, {0, 0}, r * 0.84f)) - r * 0.14f; }, white);
      break;
    case K::Glow:
      c.paint([=](P p, Rgba& out) {
        const float t = std::clamp(1 - len(p) / r, 0.f, 1.f);
        out = white;
        out.a = t * t * (3 - 2 * t);
      });
      break;
    case K::Star: {
      const auto v = star_points(5, r * 0.92f, r * 0.40f);
      c.fill([&](P p) { return polygon(p + P{0, -r * 0.06f}, v) - r * 0.03f; }, white);
      break;
    }
    case K::Sparkle: {
      const auto v = star_points(4, r * 0.96f, r * 0.2f);
      c.fill([&](P p) { return polygon(p, v); }, white);
      break;
    }
    case K::Arrow:
      c.fill(
          [=](P p) {
            const float shaft = box(p, {-r * 0.25f, 0}, {r * 0.5f, r * 0.2f}, r * 0.08f);
            const float head =
                polygon(p, {{r * 0.05f, -r * 0.62f}, {r * 0.9f, 0}, {r * 0.05f, r * 0.62f}}) - 3;
            return std::min(shaft, head);
          },
          white);
      break;
    case K::Heart: paint_heart(c); break;
    case K::Tick: paint_tick(c); break;
    case K::Cross: paint_cross(c); break;
    case K::Hand: paint_hand(c); break;
    case K::Chest: paint_chest(c, false); break;
    case K::ChestOpen: paint_chest(c, true); break;
    case K::Wheel: paint_wheel(c, std::min(w, h)); break;
    case K::WheelPointer:
      outlined(
          c,
          [=](P p) {
            return std::min(
                circle(p, {0, -hh * 0.4f}, hw * 0.72f),
                polygon(p, {{-hw * 0.62f, -hh * 0.2f}, {hw * 0.62f, -hh * 0.2f}, {0, hh * 0.9f}}));
          },
          hex(0xE5484D), white, 4);
      c.fill([=](P p) { return circle(p, {0, -hh * 0.4f}, hw * 0.25f); }, white);
      break;
    case K::Lock: paint_lock(c); break;
    case K::Bench: paint_bench(c); break;
    case K::Placeholder: paint_placeholder(c, w, h, seed); break;
  }
  return c.resolve();
}

}  // namespace engine::sdl
