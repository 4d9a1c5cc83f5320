/*
 * Moves its own object to a target, then calls the given function and hides the object.
 */
#include "game/vfx/image_move_toward_target_script.hpp"

#include "engine/core/game_object.hpp"
#include "game/vfx/screen_moves.hpp"

void ImageMoveTowardTargetScript::SetData(engine::ui::RectTransform& target,
                                          std::function<void()> afterreacheventrun, int,
                                          engine::tween::Ease easetype, bool, float) {
  auto* rect = engine::ui::rect_of(&game_object());
  if (!rect) return;
  engine::Ref<engine::GameObject> self(&game_object());
  // The target's position is read once, so later movement is not followed. MoveSpeed is passed as
  // the duration: a larger value makes a slower flight.
  screen_moves::move_to(*rect, target.world_position(), MoveSpeed)
      ->set_ease(easetype)
      ->on_complete([self, arrived = std::move(afterreacheventrun)] {
        if (arrived) arrived();
        // Tested after the callback, which may have destroyed the object.
        if (auto* object = self.get()) object->set_active(false);
      });
}
