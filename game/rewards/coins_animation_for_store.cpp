/*
 * Launches a row's coins from around this object towards `FinalPos`, one after another, each
 * refreshing the coin header through its callback. The images hang under the target meanwhile and
 * return to this object before it hides, so the next showing can start the same run again.
 */
#include "game/rewards/coins_animation_for_store.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/device/random.hpp"
#include "game/core/game_currency_handler.hpp"
#include "game/vfx/image_move_toward_target_script.hpp"

namespace {
constexpr float spread = 0.1f;
constexpr double between_images = 0.05;
}  // namespace

void CoinsAnimationForStore::on_shown() { start_routine(claim()); }

engine::Routine CoinsAnimationForStore::claim() {
  auto* target = FinalPos.get();
  if (target)
    for (const auto& image : coinsImage)
      if (auto* o = image.get()) o->set_parent(&target->game_object(), true);
  auto& random = engine().service<engine::Random>();
  const engine::Vec3 from = transform().position();
  for (const auto& ref : tempimagemove) {
    auto* mover = ref.get();
    // `FinalPos` is tested for each coin because the routine pauses between them, and the target
    // may be gone when it resumes.
    if (!mover || !FinalPos) continue;
    auto& object = mover->game_object();
    object.set_active(true);
    object.transform().set_position(
        from + engine::Vec3{random.range(-spread, spread), random.range(-spread, spread)});
    mover->SetData(
        *FinalPos, [] { GameCurrencyHandler::RefreshHeader(); }, 0, engine::tween::Ease::InQuad, true, 1);
    co_await engine::wait_seconds(between_images);
  }
  // Together with the pauses above, ten coins keep the object up for 10 × 0.05 + 1.25 = 1.75
  // seconds.
  co_await engine::wait_seconds(0.25);
  co_await engine::wait_seconds(1);
  for (const auto& image : coinsImage)
    if (auto* o = image.get()) o->set_parent(&game_object(), true);
  game_object().set_active(false);
}
