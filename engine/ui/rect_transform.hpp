#pragma once
// The rectangle of an interface element, placed inside its parent's rectangle by anchors, a pivot,
// an anchored position and a size delta.
//
// Units and spaces:
// - Sizes, positions and rectangles of elements are in canvas units (the 1080 × 1920 reference
//   resolution, see Canvas).
// - An element's local space has its origin at its own pivot; `rect()` is expressed there.
// - Its parent space is the parent's local space (origin at the parent's pivot).
// - The interface's world space is SCREEN PIXELS, origin bottom-left, y up — the same space as
//   pointer positions and the world camera's world-to-screen projection. `world_*` functions,
//   `screen_matrix()`, hit testing and the renderer all use it, so an icon can be flown from a
//   world object's screen point to a widget's `world_position()` directly.
//
// The object's Transform supplies local scale and z rotation (applied about the pivot). Its local
// position is driven from the anchored position so Transform-based code sees the element where
// it is drawn; a later write to the Transform's local position (a generic move tween, a reparent
// that keeps the world position) is taken over as a move of the anchored position, except for
// children placed by a layout group, which the group keeps in place.
//
// Geometry is computed on demand from the current fields; layout groups and size fitters above an
// element are applied first, so reads are always up to date without explicit rebuilds.

#include <array>
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/element_parts.hpp"

namespace engine::ui {

class Canvas;

enum class Axis { Horizontal, Vertical };

// An element's rectangle in its local space and the map from that space to screen pixels.
struct Frame {
  Rect rect;
  Affine2 to_screen;
};

class RectTransform : public Component {
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchored_position;
  Vec2 size_delta{100, 100};

  // Shorthands for the common set-ups.
  void set_anchors(Vec2 min, Vec2 max) {
    anchor_min = min;
    anchor_max = max;
  }
  void set_anchor(Vec2 point) { set_anchors(point, point); }
  // Fills the parent exactly (anchors at the corners, no offsets).
  void stretch_to_parent();
  // The lower-left and upper-right edges as distances from their anchors; setting one edge
  // leaves the other where it is.
  Vec2 offset_min() const { return anchored_position - Vec2{size_delta.x * pivot.x, size_delta.y * pivot.y}; }
  Vec2 offset_max() const {
    return anchored_position + Vec2{size_delta.x * (1 - pivot.x), size_delta.y * (1 - pivot.y)};
  }
  void set_offset_min(Vec2 offset);
  void set_offset_max(Vec2 offset);
  // Sets size_delta so the rectangle gets this size with the current anchors.
  void set_size(Vec2 size);
  void set_size(Axis axis, float size);

  // Local rectangle (origin at the pivot), canvas units.
  Rect rect();
  Vec2 size() { return {rect().w, rect().h}; }
  // Rectangle in the parent's local space, before this element's own scale and rotation.
  Rect rect_in_parent();

  // Map from local space to screen pixels, including every scale and rotation above.
  Affine2 screen_matrix();
  Frame frame();
  // Corners in screen pixels, counter-clockwise from the lower-left one.
  std::array<Vec2, 4> world_corners();
  // Screen-pixel bounds of the corners (the exact rectangle when nothing is rotated).
  Rect world_rect();
  Vec2 world_position();  // the pivot
  Vec2 world_center();
  // Moves the anchored position so the pivot lands on this screen point.
  void set_world_position(Vec2 screen_point);

  Vec2 screen_to_local(Vec2 screen_point);
  Vec2 local_to_screen(Vec2 local_point);
  bool contains_screen_point(Vec2 screen_point);

  // The root canvas this element is drawn on, if any.
  Canvas* canvas() const;

  // Applies layout above this element and writes the Transform; geometry reads call it.
  void refresh();

  // Geometry from the current field values, with no layout applied. Layout code uses these to
  // avoid re-entering itself.
  Frame frame_raw() const;
  Vec2 size_raw() const;
  // Pivot position and size of this element inside a parent rectangle.
  struct Placement {
    Vec2 pivot_point;
    Vec2 size;
  };
  Placement place_in(Rect parent_rect) const;
  Rect local_rect(Vec2 size) const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
  Affine2 local_matrix(Vec2 pivot_point) const;

  // Writes the driven Transform fields (taking over foreign moves first, see above).
  void sync_transform(Vec2 pivot_point, bool placed_by_layout);
  bool placed_by_layout() const;
  bool is_root_canvas() const;

  // The interface components on this element's object.
  const ElementParts& parts() const { return parts_cache_.get(game_object()); }

 private:
  std::optional<Vec2> written_position_;
  mutable ElementPartsCache parts_cache_;
};

// The element's rectangle component, or null for objects that are not interface elements.
RectTransform* rect_of(const GameObject* object);

// Frame of a parent object for its children: objects without a RectTransform pass their
// Transform through with an empty rectangle.
Frame parent_frame_raw(const GameObject* parent);

}  // namespace engine::ui
