/*
 * Paints each interface shape as a stack of layers on one canvas and returns the resolved pixels.
 * paint_shape() makes the canvas, picks the layers by kind, and hands the longer drawings to
 * helpers that share only that canvas. Later fills cover earlier ones, so the order of calls is
 * the order of depth. Some helpers use fixed pixel coordinates and do not follow the canvas size,
 * while others derive every length from it. Shapes are combined as distances: the smaller of two
 * joins them, the larger keeps their overlap, and a negated one cuts away.
 */
#include "backends/sdl/shape_painter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "backends/sdl/chest_painter.hpp"
#include "backends/sdl/sdf_canvas.hpp"

namespace engine::sdl {
namespace {

using namespace sdf;

// Two thick strokes share the joint at (-10, 28), so the bend is round. Lengths are fixed: the
// right end reaches x = 36 + 11 + 7 = 54 with its outline, so a narrower half-width crops it.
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
  // The union is grown as a whole, so the dark rim follows the hand's outer edge; growing each
  // finger and painting it separately would draw rims across the palm.
  c.fill(grow(hand, 5), hex(0x2B2B3A));
  c.fill(hand, white);
  // Creases between the folded fingers.
  c.fill(
      [](P p) {
        return std::min(capsule(p, {13, 8}, {13, 20}, 1.2f), capsule(p, {26, 13}, {26, 24}, 1.2f));
      },
      hex(0x9A9AB0));
  // Painted last because it overlaps the palm: the palm ends at y = 48 and the cuff starts at 46.
  c.fill([](P p) { return box(p, {6, 54}, {24, 8}, 3); }, hex(0x4D7CFE));  // cuff
}

// Every length is given for a 512-pixel wheel and scaled by `s`. The areas passed along limit the
// work to the pixels near each part, so they must grow whenever a part does.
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
        // The angle runs clockwise from the top, in turns. The added 1 keeps it positive for the
        // left half, and 1/16 shifts it by half a segment. Straight right gives 0.25 + 1 + 0.0625
        // = 1.3125, whose fraction times 8 is 2.5, so segment 2.
        const int segment = static_cast<int>(std::fmod(turn, 1.f) * 8) % 8;
        out = hex(colours[segment]);
        out.a = std::clamp(0.5f - circle(p, {0, 0}, face), 0.f, 1.f);
      },
      around({0, 0}, {0, 0}, face));
  // The half step puts each spoke on a border between colours: the first lies 22.5 degrees
  // clockwise from the top, where segment 0 meets segment 1.
  for (int i = 0; i < 8; ++i) {
    const float a = (i + 0.5f) * std::numbers::pi_v<float> / 4 - std::numbers::pi_v<float> / 2;
    const P tip{face * std::cos(a), face * std::sin(a)};
    c.fill([=](P p) { return capsule(p, {0, 0}, tip, 3 * s); }, white, around({0, 0}, tip, 3 * s));
  }
  // Radius 238 is midway between the face at 226 and the rim at 250, so bulbs of radius 7 stay
  // within the purple band.
  for (int i = 0; i < 16; ++i) {
    const float a = i * std::numbers::pi_v<float> / 8;
    const P bulb{238 * s * std::cos(a), 238 * s * std::sin(a)};
    c.fill([=](P p) { return circle(p, bulb, 7 * s); }, i % 2 ? hex(0xFFF6D5) : hex(0xF2C94C),
           around(bulb, bulb, 7 * s));
  }
  // The hub comes after the spokes, as it hides the point where they all meet.
  outlined(
      c,
      [=](P p) {
        return circle(p, {0, 0}, 34 * s);
      },
      hex(0xF2C94C), white, 6 * s, around({0, 0}, {0, 0}, 34 * s));
  c.fill([=](P p) { return circle(p, {0, 0}, 14 * s); }, hex(0xFFF6D5), around({0, 0}, {0, 0}, 14 * s));
}

// The corner (-53.4, -10) is 29.4 across and 6 down from the left lobe's centre, a distance of
// about 30, the lobe's radius. Moving a lobe therefore means moving the matching corner too.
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
        // The absolute value turns the circle's edge into a band 8 pixels to either side, from
        // radius 18 to 34; the next line keeps only what lies above y = -6.
        const float ring = std::abs(circle(p, {0, -14}, 26)) - 8;
        return std::max(ring, p.y - (-6));
      },
      hex(0xB8BCC8));
  // The legs are as wide as the band, x = 18 to 34, and are cut flat at y = -14. They overlap the
  // ring down to y = -6, which leaves no seam, and the body painted next covers their round ends.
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

// Iron first, then the slats across it. The front slat reaches x = 92 + 2 = 94 with its outline,
// in fixed pixels.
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

// Only the seed's remainder by 360 counts, so seeds 10 and 370 give the same colour. The 6-pixel
// inset leaves 2 pixels clear outside the 4-pixel outline; the smaller side must exceed 12 for the
// card to have any size.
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

// A golden admission ticket: notched at both ends, a torn-off stub marked by a perforation, and a
// star on its face.
void paint_ticket(Canvas& c, float hw, float hh) {
  const Rgba gold = hex(0xFFC83D), deep = hex(0xE8912B), outline = hex(0x7A3E12);
  const float notch = hh * 0.3f;
  const Sdf body = [=](P p) {
    const float card = box(p, {0, 0}, {hw - 5, hh * 0.72f}, 10);
    const float notches = std::min(circle(p, {-(hw - 5), 0}, notch), circle(p, {hw - 5, 0}, notch));
    // Negating the notch circles makes their inside positive, so the larger value removes them
    // from the card.
    return std::max(card, -notches);
  };
  outlined(c, body, gold, outline, 4);
  // The stub is a shade deeper, past the perforation.
  const float cut = hw * 0.42f;
  // Adding 4 shrinks the body by 4 pixels, which keeps a gold border around the darker stub; the
  // second term drops everything left of the perforation.
  c.fill([=](P p) { return std::max(body(p) + 4, cut - p.x); }, deep);
  for (int i = -3; i <= 3; ++i) {
    const P dot{cut, i * hh * 0.2f};
    c.fill([=](P p) { return circle(p, dot, 2.6f); }, outline, around(dot, dot, 2.6f));
  }
  const auto v = star_points(5, hh * 0.42f, hh * 0.18f);
  outlined(
      c, [&](P p) { return polygon(p - P{-hw * 0.2f, hh * 0.03f}, v) - 1; }, hex(0xFFF3B0), outline, 3);
}

}  // namespace

// The switch has no default: a kind that matches no case returns a fully transparent picture.
Pixmap paint_shape(art::ShapeKind kind, int w, int h, std::uint32_t seed) {
  using K = art::ShapeKind;
  Canvas c(w, h);
  const float hw = w / 2.f, hh = h / 2.f, r = std::min(hw, hh);
  switch (kind) {
    case K::White: c.paint([](P, Rgba& out) { out = white; }); break;
    case K::PanelRounded: c.fill([=](P p) { return box(p, {0, 0}, {hw - 1, hh - 1}, 36); }, white); break;
    case K::ButtonRounded:
      c.fill([=](P p) { return box(p, {0, 0}, {hw - 1, hh - 1}, 36); }, hex(0xC4C4C4));
      // Both boxes share their top edge, but the white one ends 10 pixels higher, leaving a grey
      // lip below. For a height of 128, white ends at y = 53 and grey at 63.
      c.fill([=](P p) { return box(p, {0, -5}, {hw - 1, hh - 6}, 34); }, white);
      break;
    case K::ButtonRound:
      c.fill([=](P p) { return circle(p, {0, 0}, r - 1); }, hex(0xC4C4C4));
      c.fill([=](P p) { return circle(p, {0, -r * 0.06f}, r * 0.94f - 1); }, white);
      break;
    case K::Ticket: paint_ticket(c, hw, hh); break;
    // A corner radius equal to the half height rounds the ends into half circles, provided the
    // picture is at least as wide as it is high.
    case K::Bar: c.fill([=](P p) { return box(p, {0, 0}, {hw - 1, hh - 1}, hh - 1); }, white); break;
    case K::Circle: c.fill([=](P p) { return circle(p, {0, 0}, r - 1); }, white); break;
    case K::Ring:
      c.fill([=](P p) { return std::abs(circle(p, {0, 0}, r * 0.84f)) - r * 0.14f; }, white);
      break;
    case K::Glow:
      c.paint([=](P p, Rgba& out) {
        const float t = std::clamp(1 - len(p) / r, 0.f, 1.f);
        out = white;
        // This curve is flat at both ends, so the glow shows neither a peak at the centre nor a
        // rim at radius `r`; halfway out the alpha is 0.5.
        out.a = t * t * (3 - 2 * t);
      });
      break;
    case K::Star: {
      const auto v = star_points(5, r * 0.92f, r * 0.40f);
      // Shifting the sample point up moves the star down by 0.06 r, since a five-pointed star
      // reaches further above its centre than below. Subtracting 0.03 r rounds the tips.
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
            // The shaft ends at 0.25 r while the head begins at 0.05 r, so the overlap hides the
            // joint.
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
    case K::Chest: paint_chest(c, ChestKind::Copper, false); break;
    case K::ChestOpen: paint_chest(c, ChestKind::Copper, true); break;
    case K::ChestSilver: paint_chest(c, ChestKind::Silver, false); break;
    case K::ChestSilverOpen: paint_chest(c, ChestKind::Silver, true); break;
    case K::ChestGold: paint_chest(c, ChestKind::Gold, false); break;
    case K::ChestGoldOpen: paint_chest(c, ChestKind::Gold, true); break;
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
