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
//
// Images (kind Image): draw the sprite named sprite_name() (a plain rectangle in `color` when the
// name is empty) over image_rect(), showing the part image_uv() of the picture (0..1, y up). A
// radial fill is drawn instead as the triangle fan radial_fan(), each point textured at its place
// within drawn_rect(). Texts (kind Text): lay text_run() out in `frame.rect` at its font size,
// breaking lines at spaces when it wraps, aligned as it asks, cutting off whole lines that leave
// the rectangle when it truncates.
//
// Items point into the live interface: use a list within the frame it was collected in.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/alignment.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
class Engine;
}

namespace engine::ui {

class Canvas;
class Graphic;
class Image;
class Text;

enum class DrawKind { Image, Text, Other };

// What a renderer needs to set a text: everything is resolved (best fit applied).
struct TextRun {
  std::string_view text;
  int font_size = 0;  // canvas units
  Alignment alignment = Alignment::UpperLeft;
  bool wrap = true;
  bool truncate = false;
  bool bold = false;
  float line_spacing = 1;
};

struct DrawItem {
  Graphic* graphic = nullptr;
  DrawKind kind = DrawKind::Other;
  const Image* image = nullptr;  // set for kind Image
  const Text* text = nullptr;    // set for kind Text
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

  // Images; all rectangles and points in the element's local space.
  std::string_view sprite_name() const;
  Rect drawn_rect() const;  // the whole picture, letter-boxed when its aspect is kept
  Rect image_rect() const;  // the visible part of a horizontal or vertical fill
  Rect image_uv() const;
  bool is_radial() const;
  std::vector<Vec2> radial_fan() const;  // empty when nothing shows

  // Texts.
  TextRun text_run() const;
};

std::vector<DrawItem> collect_draw_items(Engine& engine);
void collect_draw_items(Canvas& canvas, std::vector<DrawItem>& out);

// The graphic a press at this screen point lands on: the last item of the list that is a raycast
// target and contains the point, found without building the list.
Graphic* topmost_target(Engine& engine, Vec2 screen_point);

// Brings layout and driven Transforms of every canvas up to date.
void refresh_interface(Engine& engine);
// The same for one element and everything below it, for code that reads Transforms (local
// positions of laid-out children, say) right after changing the interface in the same frame.
void refresh_subtree(RectTransform& element);

}  // namespace engine::ui
