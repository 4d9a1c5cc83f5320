/*
 * Draws a reward chest by layering signed-distance shapes on a canvas whose origin is the chest's
 * middle and whose y grows downwards. The kind selects a palette and the branches that give lid,
 * fittings and lock their form; later fills cover earlier ones, so call order is part of the
 * picture. The lid goes first, then the body over its lower edge, then fittings, rim and lock.
 * Both lids rely on that body to hide what they paint below the rim.
 */
#include "backends/sdl/chest_painter.hpp"

#include <array>

namespace engine::sdl {
namespace {

using namespace sdf;

// Filled by position in style_of, so the order of the fields matters. body_shade also serves for
// plank seams, rivets and the inside of the open lid.
struct ChestStyle {
  Rgba body, body_shade, trim, trim_light, outline;
  float lid_round;  // corner radius of the closed lid: low is a flat box, high a dome
};

ChestStyle style_of(ChestKind kind) {
  switch (kind) {
    case ChestKind::Copper:
      return {hex(0xA8672F), hex(0x7E4A1F), hex(0xD27D3E), hex(0xF0A66A), hex(0x3D220E), 8};
    case ChestKind::Silver:
      return {hex(0x4E6E8E), hex(0x395470), hex(0xC7D2DE), hex(0xF2F6FA), hex(0x1C2838), 14};
    case ChestKind::Gold:
      return {hex(0xB3264A), hex(0x861A37), hex(0xF2C230), hex(0xFFE98A), hex(0x4A1420), 28};
  }
  // Reached only by a value without a case. An added kind would take copper's colours here, yet
  // the gold build wherever a painter ends in a plain else.
  return style_of(ChestKind::Copper);
}

// The closed chest fills y -48..60; the open one keeps the same body and raises its lid above.
constexpr float body_top = 4, body_bottom = 58, half_width = 68;
constexpr P body_centre{0, (body_top + body_bottom) / 2};
constexpr P body_half{half_width, (body_bottom - body_top) / 2};

// Shared by the body and the closed lid's outline, so the two silhouettes agree.
Sdf body_shape() {
  return [](P p) { return box(p, body_centre, body_half, 7); };
}

void paint_planks(Canvas& c, const ChestStyle& s, float top, float bottom) {
  // Seams 14 apart, none within 4 of the bottom: the body's 4..58 gives 18, 32 and 46.
  for (float y = top + 14; y < bottom - 4; y += 14)
    c.fill([=](P p) { return box(p, {0, y}, {half_width - 3, 1.3f}, 1); }, s.body_shade);
}

// Straps, plates and studs that give each kind its build.
void paint_body_fittings(Canvas& c, ChestKind kind, const ChestStyle& s) {
  if (kind == ChestKind::Copper) {
    paint_planks(c, s, body_top, body_bottom);
    for (float x : {-44.f, 44.f})
      outlined(
          c,
          [=](P p) {
            return box(p, {x, body_centre.y}, {7, body_half.y}, 2);
          },
          s.trim, s.outline, 2);
  } else if (kind == ChestKind::Silver) {
    // Centres sit 12 in from the body's edges and the plates are 12 in half-size, so they end
    // flush: 56 + 12 = 68.
    for (float x : {-56.f, 56.f})
      for (float y : {body_top + 12, body_bottom - 12}) {
        outlined(
            c,
            [=](P p) {
              return box(p, {x, y}, {12, 12}, 3);
            },
            s.trim, s.outline, 2);
        c.fill([=](P p) { return circle(p, {x, y}, 3); }, s.body_shade);
      }
    // Covers the lower plates from y 50 down; their rivets end at 49 and stay whole.
    c.fill([](P p) { return box(p, {0, body_bottom - 4}, {half_width, 4}, 2); }, s.trim);
  } else {
    c.fill([](P p) { return box(p, {0, body_bottom - 5}, {half_width, 5}, 3); }, s.trim);
    for (float x = -54; x <= 54; x += 18)
      c.fill([=](P p) { return circle(p, {x, body_centre.y + 6}, 3.5f); }, s.trim_light);
  }
}

// The lock in each kind's form: a round copper hasp, a silver shield, a gold plate with a keyhole.
void paint_lock(Canvas& c, ChestKind kind, const ChestStyle& s) {
  const float y = body_top + 12;
  Sdf plate;
  if (kind == ChestKind::Copper)
    plate = [=](P p) { return circle(p, {0, y}, 12); };
  else if (kind == ChestKind::Silver)
    plate = [=](P p) {
      return polygon(p, {{-13, y - 12}, {13, y - 12}, {13, y + 2}, {0, y + 16}, {-13, y + 2}});
    };
  else
    plate = [=](P p) { return box(p, {0, y + 1}, {14, 15}, 5); };
  outlined(c, plate, s.trim, s.outline, 2.5f);
  c.fill(
      [=](P p) {
        // The smaller of two distances is the union of the shapes: a round hole with a slot below
        // it.
        return std::min(circle(p, {0, y - 2}, 3.5f), capsule(p, {0, y - 1}, {0, y + 7}, 1.8f));
      },
      s.outline);
}

void paint_jewel(Canvas& c, P at, float r) {
  const Rgba edge = hex(0x0E4A5A);
  outlined(
      c,
      [=](P p) {
        return polygon(p - at, {{0, -r}, {r, 0}, {0, r}, {-r, 0}});
      },
      hex(0x36D6E7), edge, 2.5f);
  c.fill(
      [=](P p) {
        // A glint on the upper right facet, scaled with r so it fits either jewel size.
        return polygon(p - at, {{0, -r * 0.8f}, {r * 0.45f, -r * 0.1f}, {0, -r * 0.1f}});
      },
      hex(0xC8FBFF));
}

void paint_closed_lid(Canvas& c, ChestKind kind, const ChestStyle& s) {
  const float top = -44, lid_bottom = body_top + 2;
  const float round = s.lid_round;
  const Sdf lid = [=](P p) {
    return box(p, {0, (top + lid_bottom) / 2}, {half_width + 2, (lid_bottom - top) / 2}, round);
  };
  // Lid and body are grown as one shape, so no outline runs between them at this stage. The lid's
  // top of -44 grown by 4 gives the -48 above.
  c.fill(grow(unite(lid, body_shape()), 4), s.outline);
  c.fill(lid, s.body);
  // A quarter of the way from the body colour to white.
  const Rgba sheen{s.body.r + (1 - s.body.r) * 0.25f, s.body.g + (1 - s.body.g) * 0.25f,
                   s.body.b + (1 - s.body.b) * 0.25f, 1};
  c.fill([=](P p) { return box(p, {0, top + 12}, {half_width - 10, 5}, 4); }, sheen);
  c.fill([=](P p) { return box(p, {0, lid_bottom - 4}, {half_width + 2, 4}, 2); }, s.trim);
  if (kind == ChestKind::Copper) {
    // Stops where the trim band begins, at -2, leaving seams at -30 and -16.
    paint_planks(c, s, top, lid_bottom - 8);
    // Same x as the body's straps, so they line up across the rim.
    for (float x : {-44.f, 44.f})
      outlined(
          c,
          [=](P p) {
            return box(p, {x, (top + lid_bottom) / 2 + 2}, {7, (lid_bottom - top) / 2 - 2}, 2);
          },
          s.trim, s.outline, 2);
  } else if (kind == ChestKind::Silver) {
    c.fill([=](P p) { return box(p, {0, top + 5}, {half_width - 10, 4}, 3); }, s.trim);
    for (float x : {-50.f, -25.f, 25.f, 50.f})
      c.fill([=](P p) { return circle(p, {x, top + 5}, 2.2f); }, s.body_shade);
  } else {
    c.fill(
        [=](P p) {
          return box(p, {0, (top + lid_bottom) / 2}, {9, (lid_bottom - top) / 2 - 1}, 3);
        },
        s.trim);
    paint_jewel(c, {0, top + 20}, 11);
  }
}

void paint_open_lid(Canvas& c, ChestKind kind, const ChestStyle& s) {
  // Light pours out of the open chest.
  c.paint([](P p, Rgba& out) {
    // Alpha falls from 0.9 at the centre to 0.45 at 40 units and nothing from 80 on; the clamp
    // keeps it from going negative beyond.
    const float r = len(p - P{0, -4}) / 80;
    out = hex(0xFFF3B0);
    out.a = std::clamp(1 - r, 0.f, 1.f) * 0.9f;
  });
  // The lid stands up behind the opening, its inside towards the player.
  const float top = -52, bottom = 2;
  const Sdf lid = [=](P p) {
    // Subtracting 2 from the distance swells the trapezoid by 2 and rounds its corners.
    return polygon(p, {{-half_width + 4, top},
                       {half_width - 4, top},
                       {half_width - 10, bottom},
                       {-half_width + 10, bottom}}) -
           2;
  };
  outlined(c, lid, s.body_shade, s.outline, 4);
  c.fill([=](P p) { return box(p, {0, top + 5}, {half_width - 6, 5}, 3); }, s.trim);
  if (kind == ChestKind::Gold) paint_jewel(c, {0, top + 26}, 9);
  // The dark inside, and for gold the coins heaped up to the rim.
  c.fill([](P p) { return box(p, {0, body_top - 6}, {half_width - 6, 8}, 4); }, hex(0x2A160A));
  if (kind == ChestKind::Gold)
    for (float x : {-36.f, -14.f, 10.f, 32.f})
      outlined(
          c,
          [=](P p) {
            return circle(p, {x, body_top - 3}, 9);
          },
          s.trim, s.outline, 2);
}

}  // namespace

void paint_chest(Canvas& c, ChestKind kind, bool open) {
  const ChestStyle s = style_of(kind);
  if (open)
    paint_open_lid(c, kind, s);
  else
    paint_closed_lid(c, kind, s);
  outlined(c, body_shape(), s.body, s.outline, 4);
  paint_body_fittings(c, kind, s);
  // Painted after the fittings so the rim runs unbroken over straps and plates, and before the
  // lock, which overlaps it.
  c.fill([](P p) { return box(p, {0, body_top + 2}, {half_width, 3}, 2); }, s.trim_light);
  paint_lock(c, kind, s);
}

}  // namespace engine::sdl
