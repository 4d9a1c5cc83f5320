/*
 * Works out where a sprite lies in the world and keeps the list of shown renderers. Bounds come
 * from the four corners, and those from the sprite's size, pivot, flips and the object's world
 * matrix. A renderer enters the registry when shown and leaves it when hidden; in between, its
 * slot_ must equal its index in that list. Draw order is sorted into a separate vector, so the
 * list and the slots stay untouched.
 */
#include "engine/world/sprite_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/world/draw_rank.hpp"
#include "engine/world/hierarchy_order.hpp"

namespace engine::world {

Vec2 SpriteRenderer::world_size() const {
  if (!sprite) return {};
  const Vec2 size = sprite->world_size();
  const Vec2 scale = transform().lossy_scale();
  return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}

std::array<Vec2, 4> SpriteRenderer::world_corners() const {
  const Affine2 world = transform().world_matrix();
  if (!sprite) {
    // Without a sprite all corners fall on the object's origin, which gives bounds of zero size
    // there.
    const Vec2 at = world.apply({0, 0});
    return {at, at, at, at};
  }
  const Vec2 size = sprite->world_size();
  // The pivot is a share of the size: width 2 and pivot.x 0.25 give left -0.5 and right 1.5.
  const float left = -sprite->pivot.x * size.x, right = left + size.x;
  const float bottom = -sprite->pivot.y * size.y, top = bottom + size.y;
  // Flipping negates the local coordinate before the matrix is applied, but the corner order
  // stays: in that example flip_x puts the left corners at 0.5 and the right ones at -1.5.
  auto corner = [&](float x, float y) { return world.apply({flip_x ? -x : x, flip_y ? -y : y}); };
  return {corner(left, bottom), corner(right, bottom), corner(right, top), corner(left, top)};
}

Rect SpriteRenderer::world_bounds() const {
  const auto corners = world_corners();
  Vec2 lo = corners[0], hi = corners[0];
  for (Vec2 c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void SpriteRenderer::on_shown() {
  auto& registry = engine().service<SpriteRendererRegistry>();
  slot_ = registry.shown_.size();
  registry.shown_.push_back(this);
}

void SpriteRenderer::on_hidden() {
  auto* registry = engine().find_service<SpriteRendererRegistry>();
  // Unless the slot really holds this renderer, nothing is removed, so another renderer's entry
  // cannot be lost.
  if (!registry || slot_ >= registry->shown_.size() || registry->shown_[slot_] != this) return;
  // The last entry moves into the freed slot and learns its new index, which avoids shifting the
  // rest but gives up their order. If this is the last entry, it is merely popped.
  registry->shown_[slot_] = registry->shown_.back();
  registry->shown_[slot_]->slot_ = slot_;
  registry->shown_.pop_back();
}

std::vector<SpriteRenderer*> SpriteRendererRegistry::in_draw_order() const {
  if (shown_.empty()) return {};
  struct Key {
    DrawRank rank;
    std::size_t position;
    SpriteRenderer* renderer;
  };
  const auto positions = hierarchy_positions(shown_.front()->engine());
  std::vector<Key> keys;
  keys.reserve(shown_.size());
  for (SpriteRenderer* r : shown_) {
    const auto it = positions.find(&r->game_object());
    // An object the walk did not reach sorts after the known ones of equal rank.
    keys.push_back({{r->sorting_order, r->transform().position().z},
                    it == positions.end() ? positions.size() : it->second,
                    r});
  }
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    if (drawn_after(b.rank, a.rank)) return true;
    if (drawn_after(a.rank, b.rank)) return false;
    return a.position < b.position;
  });
  std::vector<SpriteRenderer*> order;
  order.reserve(keys.size());
  for (const Key& k : keys) order.push_back(k.renderer);
  return order;
}

}  // namespace engine::world
