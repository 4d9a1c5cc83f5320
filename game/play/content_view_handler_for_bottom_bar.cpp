/*
 * Works out where the bar's content must sit to centre one icon, then slides it there along x.
 * Both public ways in share centred_content_position: snapToPosition checks the distance first,
 * while bring_into_view starts the slide at once.
 */
#include "game/play/content_view_handler_for_bottom_bar.hpp"

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_tweens.hpp"

engine::Vec2 contentViewHandlerForBottomBar::centred_content_position(
    engine::ui::RectTransform& child) const {
  child.refresh();
  // A scroll view that clips with its own rectangle has its viewport at the content's origin.
  engine::Vec2 viewport;
  if (auto* scroll = _scrollRect.get())
    if (auto* view = scroll->viewport_rect(); view && &view->game_object() != &scroll->game_object())
      viewport = view->transform().local_position.xy();
  const engine::Vec2 icon = child.transform().local_position.xy();
  // The content must move opposite to the icon: with the viewport at x 50 and the icon at x 300,
  // the content's target x is -350.
  return {-(viewport.x + icon.x), -(viewport.y + icon.y)};
}

void contentViewHandlerForBottomBar::bring_into_view(engine::ui::RectTransform& child, double seconds,
                                                     engine::tween::Ease ease) const {
  auto* content = contentRt.get();
  if (!content) return;
  const engine::Vec2 target = centred_content_position(child);
  // A slide still running would pull the content towards its old target.
  engine::tween::kill_target(&content->game_object());
  content->refresh();
  // The content is placed by its anchored position: move that by the gap in the parent's space.
  const float gap = target.x - content->transform().local_position.x;
  // For example, target x -350, local x -100 and anchored x 40 give a gap of -250 and an anchored
  // target of -210.
  engine::ui::anchor_move_x(*content, content->anchored_position.x + gap, seconds)->set_ease(ease);
}

void contentViewHandlerForBottomBar::snapToPosition(engine::ui::RectTransform& targetObject) {
  auto* content = contentRt.get();
  if (!content) return;
  const engine::Vec2 target = centred_content_position(targetObject);
  content->refresh();
  const float gap = engine::distance(content->transform().local_position.xy(), target);
  engine::log::error(fmt::format("{}", gap));
  // A gap of exactly snap_tolerance still counts as centred.
  if (isScrollBarHorizontal && gap > snap_tolerance)
    bring_into_view(targetObject, 0.25, engine::tween::Ease::Linear);
}
