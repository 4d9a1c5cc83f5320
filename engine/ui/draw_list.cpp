/*
 * Walks each canvas's tree from the root, placing elements on the way and turning graphics into
 * draw items in painting order. visit() serves both drawing and plain layout refreshes, while
 * hit() goes through the same tree in reverse to find what a pointer meets. Both lay out an
 * element's children before asking element_frame() for their frames, because a child's frame
 * depends on its parent's frame and layout. Group state and clip are handed down by value, so a
 * change reaches only the subtree below it.
 */
#include "engine/ui/draw_list.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_registry.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {
namespace {

// Counter-clockwise from the rectangle's lower-left corner, before any rotation or flip.
std::array<Vec2, 4> corners_of(const Frame& f) {
  const Rect& r = f.rect;
  return {f.to_screen.apply(r.min()), f.to_screen.apply({r.x + r.w, r.y}), f.to_screen.apply(r.max()),
          f.to_screen.apply({r.x, r.y + r.h})};
}

Rect intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that do not meet give a size of zero, never a negative one.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Touching edges count as overlap, so a borderline graphic is kept rather than dropped.
bool overlaps(Rect a, Rect b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// What an object inherits on the way down. A null `out` means the walk only places elements and
// collects nothing.
struct Walk {
  Canvas* canvas = nullptr;
  GroupState groups;
  std::optional<Rect> clip;
  std::vector<DrawItem>* out = nullptr;
};

// `parent_lays_out`: the parent has an active layout group, which places the children taking part.
Frame element_frame(GameObject& object, RectTransform* rt, const Frame& parent, bool parent_lays_out) {
  // An object without a rectangle still passes its transform on, with an empty rectangle for its
  // children to be placed in.
  if (!rt) return {Rect{}, parent.to_screen * object.transform().local_matrix()};
  // A layout group's placement wins: a child it places is not resized by its own fitter here.
  const bool by_layout = parent_lays_out && takes_part_in_layout(*rt);
  if (!by_layout)
    if (auto* fitter = rt->parts().fitter; fitter && fitter->is_active_and_enabled())
      fitter->apply({parent.rect.w, parent.rect.h});
  // The fitter has to run before this, as it changes the size the placement is built from. The
  // placement is then worked out again after the sync, so whatever that changed on the element is
  // in the frame.
  rt->sync_transform(rt->place_in(parent.rect).pivot_point, by_layout);
  const auto placed = rt->place_in(parent.rect);
  return {rt->local_rect(placed.size), parent.to_screen * rt->local_matrix(placed.pivot_point)};
}

// The first active layout group of an element places its children before they are walked;
// whether there was one tells the children's frames how they were placed.
bool lay_out_children(const ElementParts& parts, const Frame& frame) {
  for (auto* g : parts.layout_groups) {
    if (g->is_active_and_enabled()) {
      g->apply({frame.rect.w, frame.rect.h});
      return true;
    }
  }
  return false;
}

void visit(GameObject& object, const Frame& frame, Walk walk) {
  const ElementParts& parts = parts_of(object);
  // Has to come before the loop over children, whose frames read what the layout group set.
  const bool laid_out = lay_out_children(parts, frame);
  for (auto* g : parts.groups) walk.groups = walk.groups.under(*g);

  // The upright box around the corners on screen; a rotated mask therefore clips to this box, not
  // to its tilted outline.
  const Rect bounds = bounds_of(corners_of(frame));
  if (walk.out) {
    for (auto* graphic : parts.graphics) {
      if (!graphic->enabled()) continue;
      if (walk.clip && !overlaps(*walk.clip, bounds)) continue;
      DrawItem item;
      item.graphic = graphic;
      item.image = dynamic_cast<const Image*>(graphic);
      item.text = item.image ? nullptr : dynamic_cast<const Text*>(graphic);
      item.kind = item.image ? DrawKind::Image : item.text ? DrawKind::Text : DrawKind::Other;
      item.canvas = walk.canvas;
      item.frame = frame;
      item.color = multiply(graphic->color, graphic->state_tint);
      item.color.a *= walk.groups.alpha;
      item.clip = walk.clip;
      item.raycast = graphic->raycast_target && walk.groups.blocks_raycasts;
      walk.out->push_back(item);
    }
  }
  // Set only after the element's own graphics are collected, so a mask cuts its children but not
  // itself. Nested masks narrow the clip further.
  if (parts.mask && parts.mask->enabled()) walk.clip = walk.clip ? intersect(*walk.clip, bounds) : bounds;

  // Children come after their parent and in list order, so later siblings paint over earlier ones.
  for (GameObject* child : object.children()) {
    if (!child->active_self()) continue;
    visit(*child, element_frame(*child, rect_of(child), frame, laid_out), walk);
  }
}

bool frame_contains(const Frame& frame, Vec2 screen_point) {
  const Affine2& m = frame.to_screen;
  // The determinant is close to zero, so the matrix has no usable inverse.
  if (std::abs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // squashed flat: nothing to hit
  return frame.rect.contains(m.inverse().apply(screen_point));
}

// The drawing walk backwards, top-most first, stopping at the first graphic that catches the
// point. Children of a mask that the point misses are never visited.
Graphic* hit(GameObject& object, const Frame& frame, GroupState groups, std::optional<Rect> clip,
             Vec2 point) {
  const ElementParts& parts = parts_of(object);
  const bool laid_out = lay_out_children(parts, frame);
  for (auto* g : parts.groups) groups = groups.under(*g);

  // Kept apart from `clip`, because the element's own graphics are tested against the masks above
  // it and not its own.
  std::optional<Rect> child_clip = clip;
  if (parts.mask && parts.mask->enabled()) {
    const Rect bounds = bounds_of(corners_of(frame));
    child_clip = clip ? intersect(*clip, bounds) : bounds;
  }
  if (!child_clip || child_clip->contains(point)) {
    const auto& children = object.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      GameObject* child = *it;
      if (!child->active_self()) continue;
      const Frame child_frame = element_frame(*child, rect_of(child), frame, laid_out);
      if (Graphic* found = hit(*child, child_frame, groups, child_clip, point)) return found;
    }
  }
  // Tested only after the children: a group below that ignores its parents can still catch the
  // point although this element blocks nothing.
  if (!groups.blocks_raycasts || (clip && !clip->contains(point))) return nullptr;
  // Graphics on one object paint in list order, so the last is on top and is tried first.
  for (auto it = parts.graphics.rbegin(); it != parts.graphics.rend(); ++it)
    if ((*it)->enabled() && (*it)->raycast_target && frame_contains(frame, point)) return *it;
  return nullptr;
}

void walk_canvas(Canvas& canvas, std::vector<DrawItem>* out) {
  RectTransform& rt = canvas.rect_transform();
  // The root's rectangle is brought up to date first, since every frame below is built on it.
  rt.refresh();
  visit(canvas.game_object(), rt.frame_raw(), Walk{&canvas, group_state(canvas.game_object()), {}, out});
}

}  // namespace

std::array<Vec2, 4> DrawItem::screen_corners() const { return corners_of(frame); }

// The lengths of the transformed x and y axes, so rotation does not count: a = 0 and b = 2, a
// quarter turn at double size, still gives 2 for x.
Vec2 DrawItem::pixel_scale() const {
  const Affine2& m = frame.to_screen;
  return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

// The clip is tested in screen space, the rectangle in the element's own space, so rotated
// elements are hit exactly.
bool DrawItem::contains(Vec2 screen_point) const {
  if (clip && !clip->contains(screen_point)) return false;
  return frame_contains(frame, screen_point);
}

// The view points into the sprite's own name and must not outlive it.
std::string_view DrawItem::sprite_name() const {
  return image && image->sprite ? std::string_view(image->sprite->name) : std::string_view();
}

Rect DrawItem::drawn_rect() const { return image ? image->drawn_rect(frame.rect) : frame.rect; }

Rect DrawItem::image_rect() const { return image ? image->filled_rect(drawn_rect()) : frame.rect; }

// The shown part as fractions of the whole image: 50 of 200 units from the left edge at full
// height gives {0, 0, 0.25, 1}. An image without area returns the full range and avoids dividing
// by zero.
Rect DrawItem::image_uv() const {
  const Rect whole = drawn_rect();
  const Rect shown = image_rect();
  if (whole.w <= 0 || whole.h <= 0) return {0, 0, 1, 1};
  return {(shown.x - whole.x) / whole.w, (shown.y - whole.y) / whole.h, shown.w / whole.w, shown.h / whole.h};
}

bool DrawItem::is_radial() const {
  return image && image->type == ImageType::Filled && image->fill_method == FillMethod::Radial360;
}

std::vector<Vec2> DrawItem::radial_fan() const {
  return is_radial() ? image->radial_fill_fan(drawn_rect()) : std::vector<Vec2>{};
}

// Items without text give a default run. The font size is fitted to the frame's unscaled size, not
// to screen pixels.
TextRun DrawItem::text_run() const {
  if (!text) return {};
  return {text->text,        text->fitted_font_size({frame.rect.w, frame.rect.h}),  text->alignment,
          text->wrap,        text->vertical_overflow == VerticalOverflow::Truncate, text->bold,
          text->line_spacing};
}

void collect_draw_items(Canvas& canvas, std::vector<DrawItem>& out) { walk_canvas(canvas, &out); }

std::vector<DrawItem> collect_draw_items(Engine& engine) {
  std::vector<DrawItem> out;
  for (Canvas* canvas : engine.service<CanvasRegistry>().in_draw_order()) walk_canvas(*canvas, &out);
  return out;
}

Graphic* topmost_target(Engine& engine, Vec2 screen_point) {
  const auto canvases = engine.service<CanvasRegistry>().in_draw_order();
  // Front canvas first, so the first hit ends the search.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    RectTransform& rt = (*it)->rect_transform();
    rt.refresh();
    GameObject& root = (*it)->game_object();
    if (Graphic* found = hit(root, rt.frame_raw(), group_state(root), {}, screen_point)) return found;
  }
  return nullptr;
}

void refresh_subtree(RectTransform& element) {
  element.refresh();
  GameObject& object = element.game_object();
  // An inactive object has its own rectangle refreshed, but its children are left alone.
  if (!object.active_in_hierarchy()) return;
  const Frame frame = element.frame_raw();
  visit(object, frame, Walk{element.canvas(), group_state(object), {}, nullptr});
}

// Layout groups and fitters take effect during a walk, so this lets code read current positions
// without drawing.
void refresh_interface(Engine& engine) {
  for (Canvas* canvas : engine.service<CanvasRegistry>().in_draw_order()) walk_canvas(*canvas, nullptr);
}

}  // namespace engine::ui
