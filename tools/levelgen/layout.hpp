#pragma once
// Lays a theme out as a level: area bands stacked upwards from area 0, items scattered over
// their band, decor around and partly over them, clouds over each band and a painted backdrop
// behind everything. Every choice comes from one generator seeded by the theme, so a theme
// always gives the same level.

#include <string>
#include <vector>

#include "tools/levelgen/geometry.hpp"
#include "tools/levelgen/theme.hpp"

namespace levelgen {

// Sorting orders of the layers, back to front.
namespace order {
inline constexpr int backdrop = -100;  // gradient bands; shapes count up from here
inline constexpr int decor_under = 0;  // 0..9, behind the items
inline constexpr int items = 10;       // 10..29
inline constexpr int decor_over = 30;  // 30..39, over part of an item
inline constexpr int treasure = 40;    // over the decor: a box to spot, not to hunt for
inline constexpr int clouds = 200;
inline constexpr int tutorial_backdrop = 300;
inline constexpr int tutorial_mask = 305;
inline constexpr int tutorial_item = 310;  // above the tutorial's dark backdrop
inline constexpr int magnifying_circle = 320;
inline constexpr int plane = 330;
}  // namespace order

// An item's collider before its node's scale: emoji fill most of their 136 x 128 cell.
inline constexpr double item_collider_radius = 0.56;
inline constexpr double item_box_width = 1.12, item_box_height = 1.04;

struct SpritePlacement {
  std::string sprite;
  Placement at;
  int order = 0;
  Rgba color{1, 1, 1, 1};
  bool flip = false;
};

struct ItemPlacement {
  const ItemKind* kind = nullptr;
  SpritePlacement look;
  bool tutorial = false;
};

struct AreaLayout {
  Box band;      // the area's own part of the level
  Box boundary;  // the camera's pan boundary once this area is open: this band and all below
  std::vector<ItemPlacement> items;  // in sibling order
  std::vector<SpritePlacement> decor;
  std::vector<SpritePlacement> clouds;
};

struct LevelLayout {
  Box bounds;
  std::vector<SpritePlacement> backdrop;
  std::vector<AreaLayout> areas;
};

// The world collider of an item as placed.
Shape item_collider(ColliderKind kind, const Placement& at);
// The round part of a sprite that shows a picture, for judging what hides what.
Shape picture_disc(const std::string& sprite, const Placement& at);

// Throws ThemeError when the theme asks for more than its areas can hold.
LevelLayout lay_out(const Theme& theme);

}  // namespace levelgen
