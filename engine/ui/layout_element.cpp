/*
 * Answers what a layout pass asks about one element: whether it is placed at all, how small it may
 * get and how big it would like to be. An enabled LayoutElement is consulted first and a disabled
 * one counts as absent; sizes it leaves open come from the content and then from the raw current
 * size, so asking does not start another refresh.
 */
#include "engine/ui/layout_element.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

bool takes_part_in_layout(const RectTransform& element) {
  const GameObject& o = element.game_object();
  if (!o.active_self() || o.pending_destroy()) return false;
  const auto* le = element.parts().layout_element;
  return !(le && le->enabled() && le->ignore_layout);
}

namespace {

// The content's own wish: a layout group's need, else the first graphic with a natural size.
bool content_size(const ElementParts& parts, Vec2& out) {
  // The first enabled group decides for both axes, even when the element also carries a graphic
  // with a natural size.
  for (auto* group : parts.layout_groups)
    if (group->enabled()) {
      out = group->preferred_size();
      return true;
    }
  for (auto* graphic : parts.graphics)
    if (graphic->enabled() && graphic->has_natural_size()) {
      out = graphic->natural_size();
      return true;
    }
  return false;
}

}  // namespace

Vec2 min_size(const RectTransform& element) {
  const auto* le = element.parts().layout_element;
  if (!le || !le->enabled()) return {};
  return {std::max(0.f, le->min_width), std::max(0.f, le->min_height)};
}

Vec2 preferred_size(const RectTransform& element) {
  const ElementParts& parts = element.parts();
  bool set_x = false, set_y = false;
  Vec2 out;
  if (const auto* le = parts.layout_element; le && le->enabled()) {
    // Zero counts as a set size here; each axis is decided separately, so a fixed width can go
    // with a height taken from the content.
    if (le->preferred_width >= 0) out.x = le->preferred_width, set_x = true;
    if (le->preferred_height >= 0) out.y = le->preferred_height, set_y = true;
  }
  if (!set_x || !set_y) {
    Vec2 wish;
    if (!content_size(parts, wish)) wish = element.size_raw();
    if (!set_x) out.x = wish.x;
    if (!set_y) out.y = wish.y;
  }
  // The minimum is applied last and wins over the preferred size: preferred 50 with minimum 80
  // gives 80.
  const Vec2 least = min_size(element);
  return {std::max(out.x, least.x), std::max(out.y, least.y)};
}

}  // namespace engine::ui
