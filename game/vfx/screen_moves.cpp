/*
 * Builds tweens that carry an interface element from where it stands to a point on the screen. One
 * overload tweens the position itself toward a fixed point, while the other tweens a plain 0..1
 * progress and blends between two shared points, because its end may change on the way.
 */
#include "game/vfx/screen_moves.hpp"

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace screen_moves {

engine::tween::TweenPtr move_to(engine::ui::RectTransform& element, engine::Vec2 end, double seconds) {
  engine::ui::RectTransform* e = &element;
  return engine::tween::to(
      engine::tween::Target(&element.game_object()), [e] { return e->world_position(); },
      [e](engine::Vec2 p) { e->set_world_position(p); }, end, seconds);
}

engine::tween::TweenPtr move_to(engine::ui::RectTransform& element, engine::ui::RectTransform& target,
                                double seconds) {
  engine::ui::RectTransform* e = &element;
  // Held as a handle, so a target destroyed during the move reads as null, and the element then
  // flies on to the last position seen.
  engine::Ref<engine::ui::RectTransform> goal(&target);
  auto start = std::make_shared<engine::Vec2>();
  auto end = std::make_shared<engine::Vec2>(target.world_position());
  // Progress runs 0..1 through the easing curve; the path is re-aimed at the target each frame.
  return engine::tween::to(
             engine::tween::Target(&element.game_object()), [] { return 0.f; },
             [e, goal, start, end](float t) {
               if (auto* g = goal.get()) *end = g->world_position();
               // With start (0,0) and end (100,0), t = 0.5 gives x = 50; had the target moved to
               // (200,0), the same t gives 100.
               e->set_world_position(engine::lerp(*start, *end, t));
             },
             1.f, seconds)
      ->on_start([e, start] { *start = e->world_position(); });
}

}  // namespace screen_moves
