/*
 * Restarts the coin at a given point, lifts it by 100 units in 0.8 seconds and fades it out
 * between 0.4 and 1.4 seconds.
 */
#include "game/vfx/coin_fly_animation.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"

void CoinFlyAnimation::AnimateCoins(engine::Vec3 startpos) {
  auto* image = game_object().get_component<engine::ui::Image>();
  auto* rect = engine::ui::rect_of(&game_object());
  if (!image || !rect) return;
  // Tweens left from an earlier run would keep moving and fading the coin after the resets below.
  engine::tween::kill_target(&game_object());
  image->color = engine::Color::white();
  transform().local_scale = {1, 1, 1};
  rect->set_world_position(startpos.xy());
  // The height is taken after the coin is placed, so the rise counts from the new position.
  engine::ui::anchor_move_y(*rect, rect->anchored_position.y + rise, rise_seconds)
      ->set_ease(engine::tween::Ease::OutQuad);
  engine::ui::fade(*image, 0, fade_seconds)->set_delay(fade_delay);
}
