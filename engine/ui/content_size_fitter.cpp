/*
 * Turns an element's preferred size into a size delta on the fitted axes, leaving the anchors as
 * they are.
 */
#include "engine/ui/content_size_fitter.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

ContentSizeFitter* active_size_fitter(const GameObject* object) {
  if (!object) return nullptr;
  auto* fitter = parts_of(*object).fitter;
  return fitter && fitter->is_active_and_enabled() ? fitter : nullptr;
}

void ContentSizeFitter::apply(Vec2 parent_size) {
  if (horizontal_fit == Fit::Unconstrained && vertical_fit == Fit::Unconstrained) return;
  auto* rt = rect_of(&game_object());
  if (!rt) return;
  // The anchors' share of the parent is subtracted: anchors 0 to 1 in a parent 400 wide, with 300
  // preferred, give a delta of -100.
  const Vec2 wanted = preferred_size(*rt);
  // size = anchor span × parent size + size delta
  if (horizontal_fit == Fit::PreferredSize)
    rt->size_delta.x = wanted.x - (rt->anchor_max.x - rt->anchor_min.x) * parent_size.x;
  if (vertical_fit == Fit::PreferredSize)
    rt->size_delta.y = wanted.y - (rt->anchor_max.y - rt->anchor_min.y) * parent_size.y;
}

}  // namespace engine::ui
