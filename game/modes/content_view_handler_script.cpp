/*
 * Works out the anchored position that brings a target into view and tweens the list there at an
 * even speed.
 */
#include "game/modes/content_view_handler_script.hpp"

#include "engine/tween/tween.hpp"
#include "engine/ui/ui_tweens.hpp"

void contentViewHandlerScript::GetSnapToPositionToBringChildIntoView(engine::ui::RectTransform& target) {
  auto* list = content.get();
  auto* window = viewport.get();
  if (!list || !window) return;
  const engine::Vec3 view = window->transform().local_position;
  const engine::Vec3 child = target.transform().local_position;
  // Starting from the current position leaves an axis that is not configured where it is.
  engine::Vec2 end = list->anchored_position;
  if (horizontal) end.x = -(view.x + child.x);
  // A viewport at y -50 and a child at y -300 give an end of 350.
  if (vertical) end.y = -(view.y + child.y);
  engine::ui::anchor_move(*list, end, 1)->set_ease(engine::tween::Ease::Linear);
}
