/*
 * Turns anchors, pivot, position and size delta into rectangles and screen matrices by walking up
 * the parents to the root canvas. The raw functions take the fields as they stand; the public
 * geometry reads first call refresh, which settles the parent, runs its layout group and this
 * element's size fitter, and then writes the Transform. That order matters, since each step reads
 * what the one before it wrote. Nothing but the last written position and the parts lookup is
 * cached, so field changes take effect at the next read.
 */
#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/layout_group.hpp"

namespace engine::ui {

RectTransform* rect_of(const GameObject* object) {
  return object ? object->get_component<RectTransform>() : nullptr;
}

// Recursion ends at a null parent, with a default frame, or at the first ancestor that has a
// RectTransform. Below a plain object the rectangle is empty, so anchors of any value fall on that
// object's origin.
Frame parent_frame_raw(const GameObject* parent) {
  if (!parent) return {};
  if (const auto* rt = rect_of(parent)) return rt->frame_raw();
  const Frame above = parent_frame_raw(parent->parent());
  return {Rect{}, above.to_screen * parent->transform().local_matrix()};
}

namespace {

// Canvas units become pixels through the scale factor: at 0.5, a canvas 1080 units wide covers 540
// pixels.
Frame root_canvas_frame(const Canvas& canvas) {
  const Vec2 size = canvas.size();
  const float s = canvas.scale_factor();
  return {Rect{0, 0, size.x, size.y}, Affine2::trs({0, 0}, 0, {s, s})};
}

}  // namespace

bool RectTransform::is_root_canvas() const {
  const auto* canvas = parts().canvas;
  return canvas && canvas->is_root();
}

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  // The walk goes on to the top and keeps overwriting, so the outermost canvas wins over nested
  // ones.
  for (const GameObject* o = &game_object(); o; o = o->parent())
    if (auto* c = parts_of(*o).canvas) found = c;
  return found;
}

// Anchors give a span inside the parent, size_delta is added to it, and the pivot's share of the
// span plus anchored_position gives the pivot point. For a parent from x = -200 to 200, anchors 0
// to 1, size_delta -20, a centred pivot and no offset, the width is 380 and the pivot lies at x =
// 0.
RectTransform::Placement RectTransform::place_in(Rect parent_rect) const {
  const Vec2 lo{parent_rect.x + anchor_min.x * parent_rect.w, parent_rect.y + anchor_min.y * parent_rect.h};
  const Vec2 hi{parent_rect.x + anchor_max.x * parent_rect.w, parent_rect.y + anchor_max.y * parent_rect.h};
  const Vec2 span = hi - lo;
  const Vec2 size = span + size_delta;
  return {Vec2{lo.x + span.x * pivot.x, lo.y + span.y * pivot.y} + anchored_position, size};
}

Affine2 RectTransform::local_matrix(Vec2 pivot_point) const {
  const Transform& t = game_object().transform();
  // Nearly every element is unturned: spare the walk a sine and a cosine per element.
  if (t.local_euler.z == 0) return {t.local_scale.x, 0, 0, t.local_scale.y, pivot_point.x, pivot_point.y};
  return Affine2::trs(pivot_point, t.local_euler.z, {t.local_scale.x, t.local_scale.y});
}

Frame RectTransform::frame_raw() const {
  // A root canvas ignores its own anchors and ends the walk; every other element costs one step
  // per ancestor.
  if (auto* c = parts().canvas; c && c->is_root()) return root_canvas_frame(*c);
  const Frame parent = parent_frame_raw(game_object().parent());
  const Placement p = place_in(parent.rect);
  return {local_rect(p.size), parent.to_screen * local_matrix(p.pivot_point)};
}

Vec2 RectTransform::size_raw() const {
  const Rect r = frame_raw().rect;
  return {r.w, r.h};
}

bool RectTransform::placed_by_layout() const {
  return active_layout_group(game_object().parent()) && takes_part_in_layout(*this);
}

void RectTransform::sync_transform(Vec2 pivot_point, bool by_layout) {
  Vec3& local = game_object().transform().local_position;
  // A local position that differs from the last one written was changed by other code, and the
  // difference is carried into the anchored position: written 50, found 70, moves both by 20.
  // Before the first write there is nothing to compare with, so the Transform is simply
  // overwritten; for a child placed by layout the foreign move is dropped.
  if (written_position_ && !by_layout && local.xy() != *written_position_) {
    const Vec2 moved = local.xy() - *written_position_;
    anchored_position = anchored_position + moved;
    pivot_point = pivot_point + moved;
  }
  local.x = pivot_point.x;
  local.y = pivot_point.y;
  written_position_ = pivot_point;
}

void RectTransform::refresh() {
  GameObject& self = game_object();
  if (auto* c = parts().canvas; c && c->is_root()) {
    // The canvas's own Transform is driven so Transform-based reads below it land in screen pixels,
    // also when scene data keeps the canvas under a plain grouping object.
    Transform& t = self.transform();
    const float s = c->scale_factor();
    const Vec2 above = t.parent() ? t.parent()->lossy_scale() : Vec2{1, 1};
    t.set_position({0, 0, t.position().z});
    t.set_rotation_z(0);
    // Dividing by the scale above makes the total scale come out as s: 0.5 under a parent scaled
    // by 2 gives 0.25. A zero scale above cannot be cancelled, so s is used as it is.
    t.local_scale = {above.x != 0 ? s / above.x : s, above.y != 0 ? s / above.y : s, 1};
    return;
  }
  GameObject* parent = self.parent();
  // The parent goes first because its group arranges children within the parent's raw size, which
  // must already be final.
  if (auto* parent_rect = rect_of(parent)) parent_rect->refresh();
  LayoutGroup* group = active_layout_group(parent);
  if (group) group->apply();
  const Frame parent_frame = parent_frame_raw(parent);
  // The fitter runs before place_in so that the pivot point is computed from the fields as the
  // fitter leaves them.
  if (auto* fitter = active_size_fitter(&self)) fitter->apply({parent_frame.rect.w, parent_frame.rect.h});
  sync_transform(place_in(parent_frame.rect).pivot_point, group && takes_part_in_layout(*this));
}

void RectTransform::stretch_to_parent() {
  set_anchors({0, 0}, {1, 1});
  anchored_position = {};
  size_delta = {};
}

// Size gives up what the edge moves, and the pivot shifts by the rest so the upper-right edge
// stays put. With a centred pivot, size 100 and position 0, going from -50 to -30 gives size 80
// and position 10, and the right edge is still at 50.
void RectTransform::set_offset_min(Vec2 offset) {
  const Vec2 moved = offset - offset_min();
  size_delta = size_delta - moved;
  anchored_position = anchored_position + Vec2{moved.x * (1 - pivot.x), moved.y * (1 - pivot.y)};
}

void RectTransform::set_offset_max(Vec2 offset) {
  const Vec2 moved = offset - offset_max();
  size_delta = size_delta + moved;
  anchored_position = anchored_position + Vec2{moved.x * pivot.x, moved.y * pivot.y};
}

void RectTransform::set_size(Vec2 size) {
  set_size(Axis::Horizontal, size.x);
  set_size(Axis::Vertical, size.y);
}

// The anchors' share of the parent is subtracted, so the parent must be up to date first.
// Stretched across a 400-unit parent, a width of 300 is stored as -100, and the width changes
// again when the parent does.
void RectTransform::set_size(Axis axis, float size) {
  if (auto* parent_rect = rect_of(game_object().parent())) parent_rect->refresh();
  const Rect parent = parent_frame_raw(game_object().parent()).rect;
  if (axis == Axis::Horizontal)
    size_delta.x = size - (anchor_max.x - anchor_min.x) * parent.w;
  else
    size_delta.y = size - (anchor_max.y - anchor_min.y) * parent.h;
}

Rect RectTransform::rect() {
  refresh();
  return frame_raw().rect;
}

Rect RectTransform::rect_in_parent() {
  refresh();
  if (is_root_canvas()) return frame_raw().rect;
  const Placement p = place_in(parent_frame_raw(game_object().parent()).rect);
  const Rect local = local_rect(p.size);
  return {p.pivot_point.x + local.x, p.pivot_point.y + local.y, local.w, local.h};
}

Affine2 RectTransform::screen_matrix() { return frame().to_screen; }

Frame RectTransform::frame() {
  refresh();
  return frame_raw();
}

std::array<Vec2, 4> RectTransform::world_corners() {
  const Frame f = frame();
  const Rect& r = f.rect;
  return {f.to_screen.apply(r.min()), f.to_screen.apply({r.x + r.w, r.y}), f.to_screen.apply(r.max()),
          f.to_screen.apply({r.x, r.y + r.h})};
}

Rect RectTransform::world_rect() { return bounds_of(world_corners()); }

Vec2 RectTransform::world_position() { return frame().to_screen.apply({0, 0}); }

Vec2 RectTransform::world_center() {
  const Frame f = frame();
  return f.to_screen.apply(f.rect.center());
}

void RectTransform::set_world_position(Vec2 screen_point) {
  if (is_root_canvas()) return;
  // Refreshing first takes over any pending Transform move, so it is not added a second time after
  // the correction. The refresh at the end writes the new position to the Transform, but also lets
  // an active layout group put a child it places back in its slot.
  refresh();
  const Frame parent = parent_frame_raw(game_object().parent());
  const Vec2 target = parent.to_screen.inverse().apply(screen_point);
  anchored_position = anchored_position + (target - place_in(parent.rect).pivot_point);
  refresh();
}

Vec2 RectTransform::screen_to_local(Vec2 screen_point) {
  return frame().to_screen.inverse().apply(screen_point);
}

Vec2 RectTransform::local_to_screen(Vec2 local_point) { return frame().to_screen.apply(local_point); }

bool RectTransform::contains_screen_point(Vec2 screen_point) {
  const Frame f = frame();
  const Affine2& m = f.to_screen;
  if (std::abs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // squashed flat: nothing to hit
  return f.rect.contains(m.inverse().apply(screen_point));
}

}  // namespace engine::ui
