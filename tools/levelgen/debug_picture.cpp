/*
 * Paints a level as flat shapes on an in-memory canvas and saves that as a PNG. The canvas is
 * sized from the joined area boundaries, and the shown sprites are filled from back to front so
 * that nearer ones cover those behind. Collider and boundary outlines come last so that no fill
 * hides them. Shapes stay in world units throughout, and the canvas tests pixel centres against
 * them.
 */
#include "tools/levelgen/debug_picture.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "backends/art/art_catalogue.hpp"
#include "tools/levelgen/layout.hpp"

namespace levelgen {
namespace {

using Rgb = std::array<double, 3>;

// A grid of colours over a world rectangle, with row 0 at the bottom as in the world. Drawing asks
// a shape whether it contains a pixel's centre, so circles and turned boxes share the same code.
class Canvas {
 public:
  Canvas(Box world, double ppu)
      : world_(world),
        ppu_(ppu),
        w_(static_cast<int>(std::ceil(world.w * ppu))),
        h_(static_cast<int>(std::ceil(world.h * ppu))),
        px_(static_cast<std::size_t>(w_ * h_), Rgb{0, 0, 0}) {}

  // Only the shape's bounding box is scanned, clipped to the canvas. A shape wholly outside leaves
  // nothing to paint, since contains still decides for each pixel.
  void fill(const Shape& s, Rgb c, double alpha) {
    const Box b = s.bounds();
    const int x0 = std::max(0, static_cast<int>((b.x - world_.x) * ppu_)),
              x1 = std::min(w_ - 1, static_cast<int>((b.x + b.w - world_.x) * ppu_));
    const int y0 = std::max(0, static_cast<int>((b.y - world_.y) * ppu_)),
              y1 = std::min(h_ - 1, static_cast<int>((b.y + b.h - world_.y) * ppu_));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (s.contains(world_point(x, y))) blend(x, y, c, alpha);
  }

  // The edge of a shape, one pixel wide: pixels inside it with a neighbour outside.
  void outline(const Shape& s, Rgb c) {
    const Box b = s.bounds();
    // One pixel of slack on each side keeps edge pixels from being lost when the bounds are cut to
    // whole numbers.
    const int x0 = std::max(0, static_cast<int>((b.x - world_.x) * ppu_) - 1),
              x1 = std::min(w_ - 1, static_cast<int>((b.x + b.w - world_.x) * ppu_) + 1);
    const int y0 = std::max(0, static_cast<int>((b.y - world_.y) * ppu_) - 1),
              y1 = std::min(h_ - 1, static_cast<int>((b.y + b.h - world_.y) * ppu_) + 1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        if (!s.contains(world_point(x, y))) continue;
        // The neighbours are tested as world points and not read from the canvas, so this also
        // works on the outermost pixels.
        if (!s.contains(world_point(x + 1, y)) || !s.contains(world_point(x - 1, y)) ||
            !s.contains(world_point(x, y + 1)) || !s.contains(world_point(x, y - 1)))
          blend(x, y, c, 1);
      }
  }

  void save_png(const std::string& file) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) throw std::runtime_error(std::string("no memory for the plan picture: ") + SDL_GetError());
    auto* rows = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < h_; ++y) {
      // SDL may pad its rows, so each one starts at a multiple of the pitch and not of three times
      // the width.
      std::uint8_t* out = rows + static_cast<std::ptrdiff_t>(y) * surface->pitch;
      // Image rows run downwards, the world's y runs up.
      for (int x = 0; x < w_; ++x)
        for (double v : px_[static_cast<std::size_t>((h_ - 1 - y) * w_ + x)])
          *out++ = static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
    }
    // The result is kept so that the surface can be freed before a failure throws.
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error("cannot write " + file + ": " + IMG_GetError());
  }

 private:
  // The half moves from a pixel's corner to its centre: at 8 pixels per unit, pixel 0 stands for
  // 0.0625 units from the canvas edge.
  Point world_point(int x, int y) const { return {world_.x + (x + 0.5) / ppu_, world_.y + (y + 0.5) / ppu_}; }
  void blend(int x, int y, Rgb c, double a) {
    Rgb& p = px_[static_cast<std::size_t>(y * w_ + x)];
    for (std::size_t i = 0; i < 3; ++i) p[i] = p[i] * (1 - a) + c[i] * a;
  }

  Box world_;
  double ppu_;
  // These must stay declared ahead of px_, because members are initialised in declaration order
  // and px_ takes its size from them.
  int w_, h_;
  std::vector<Rgb> px_;
};

// The same name gets the same colour within a run, though std::hash may differ between standard
// libraries. Two names can share a hue, as only 360 exist.
Rgb kind_colour(const std::string& name) {
  const auto h = static_cast<double>(std::hash<std::string>{}(name) % 360);
  // A bright hue wheel colour.
  const auto channel = [&](double shift) { return 0.55 + 0.45 * std::cos((h + shift) * 3.14159265 / 180); };
  // Each channel lies between 0.1 and 1. Hue 0 gives 1, 0.325 and 0.325, a soft red.
  return {channel(0), channel(120), channel(240)};
}

// Plain white catalogue shapes are drawn as turned boxes and everything else as its picture disc.
// Dividing by 200 gives half the size at 100 pixels to a unit: 300 pixels at scale 2 make a half
// width of 3.
Shape sprite_shape(const SpriteView& s) {
  const auto* art = engine::art::find(s.sprite);
  if (art && art->emoji == 0 && art->shape == engine::art::ShapeKind::White)
    return Shape::box(s.world.position, art->width / 200.0 * std::abs(s.world.scale_x),
                      art->height / 200.0 * std::abs(s.world.scale_y), s.world.rotation);
  return picture_disc(s.sprite, s.world);
}

// Joins the boundaries of the areas that have one and adds 2 units on each side. With no boundary
// at all the result is a 4 by 4 box around the origin.
Box picture_bounds(const LevelView& level) {
  Box b{0, 0, 0, 0};
  // The first boundary replaces the zero box; joining with it instead would always pull the origin
  // into the picture.
  bool first = true;
  for (const auto& a : level.areas) {
    if (!a.boundary) continue;
    if (first) {
      b = *a.boundary;
      first = false;
      continue;
    }
    // The far edges are worked out before b.x and b.y move, since they depend on the old corner.
    const double x1 = std::max(b.x + b.w, a.boundary->x + a.boundary->w),
                 y1 = std::max(b.y + b.h, a.boundary->y + a.boundary->h);
    b.x = std::min(b.x, a.boundary->x);
    b.y = std::min(b.y, a.boundary->y);
    b.w = x1 - b.x;
    b.h = y1 - b.y;
  }
  return {b.x - 2, b.y - 2, b.w + 4, b.h + 4};
}

}  // namespace

void save_debug_picture(const LevelView& level, const std::string& file, double ppu) {
  Canvas canvas(picture_bounds(level), ppu);
  std::vector<const SpriteView*> shown;
  for (const auto& s : level.sprites)
    if (s.active && s.role != Role::Cloud) shown.push_back(&s);
  // The arguments are swapped on purpose: a sprite sorts earlier when the other one is in front of
  // it, which gives back to front order.
  std::sort(shown.begin(), shown.end(),
            [&](const SpriteView* a, const SpriteView* b) { return level.in_front(*b, *a); });

  std::vector<const SpriteView*> item_sprites(level.items.size());
  for (const SpriteView* s : shown) {
    const Shape shape = sprite_shape(*s);
    switch (s->role) {
      case Role::Backdrop: canvas.fill(shape, {s->color[0], s->color[1], s->color[2]}, s->color[3]); break;
      case Role::Item: canvas.fill(shape, kind_colour(s->node), 1); break;
      case Role::Decor:
        // The draw order alone tells covering decor from decor behind the items.
        if (s->order >= order::decor_over)
          canvas.fill(shape, {0.35, 0.22, 0.12}, 0.85);  // over an item: dark brown
        else
          canvas.fill(shape, {0.2, 0.3, 0.25}, 0.55);  // behind the items: dull green
        break;
      default: canvas.fill(shape, {1, 1, 1}, 0.5); break;
    }
  }
  for (const auto& item : level.items)
    if (item.collider) canvas.outline(*item.collider, {1, 1, 1});
  for (const auto& a : level.areas)
    if (a.boundary)
      canvas.outline(Shape::box(a.boundary->center(), a.boundary->w / 2, a.boundary->h / 2, 0), {1, 0, 0});
  canvas.save_png(file);
}

}  // namespace levelgen
