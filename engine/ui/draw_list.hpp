#pragma once
// The interface as the renderer draws it and as pointers see it: every visible graphic, bottom
// first (canvases by sort order, then each canvas depth-first: parents under children, earlier
// siblings under later ones). Walking the interface also brings layout and the driven Transforms
// up to date.
//
// Renderer contract: for each item, draw the graphic into `frame.rect` (its element's local
// space, canvas units) mapped to the screen by `frame.to_screen` (screen pixels, origin
// bottom-left, y up — flip y for a top-left raster), in `color`, clipped to `clip` when set.
// Font sizes and sprite detail scale with pixel_scale().

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
class Engine;
}

namespace engine::ui {

class Canvas;
class Graphic;

struct DrawItem {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  Frame frame;
  // Colour × button tint × canvas-group alpha.
  Color color;
  // Screen-pixel rectangle the item is cut to (masks above it), if any.
  std::optional<Rect> clip;
  // Catches pointers: a raycast target under groups that block raycasts.
  bool raycast = false;

  std::array<Vec2, 4> screen_corners() const;
  // Screen pixels per local unit along the element's x and y axes.
  Vec2 pixel_scale() const;
  bool contains(Vec2 screen_point) const;
};

std::vector<DrawItem> collect_draw_items(Engine& engine);
void collect_draw_items(Canvas& canvas, std::vector<DrawItem>& out);

// Brings layout and driven Transforms of every canvas up to date.
void refresh_interface(Engine& engine);

}  // namespace engine::ui
