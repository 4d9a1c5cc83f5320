/*
 * Flies reward images across the screen and runs the caller's payment while they are under way.
 * Creation fills five pools with hidden images; a flight shows images from its pool, tweens them
 * to a target and hides them again, so it makes no new ones. The counted flights run as a routine
 * that also triggers the payment, while the coin burst uses the whole coin pool and pays nothing.
 * Both draw on the same coin images, so each kills an image's running tweens and sets its parent
 * before starting new ones.
 */
#include "game/rewards/currency_animation_handler.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/device/random.hpp"
#include "engine/tween/tween.hpp"
#include "game/vfx/screen_moves.hpp"

namespace {

using engine::tween::Ease;

// Each axis gets its own draw, so images start scattered over a square 200 wide around the start
// point.
constexpr float flight_spread = 100;
constexpr float burst_spread = 50;
constexpr double grow_seconds = 0.2;

// A target that is not set gives a default point instead of stopping the flight, so the payment
// tied to it still runs.
engine::Vec2 screen_point(const engine::Ref<engine::ui::RectTransform>& place) {
  auto* rect = place.get();
  return rect ? rect->world_position() : engine::Vec2{};
}

}  // namespace

void CurrencyAnimationHandler::on_created() {
  instance = this;
  make_pool(CoinImage, coin_pool_size, Coins);
  make_pool(TicketImage, ticket_pool_size, Tickets);
  make_pool(MagnifierImage, power_up_pool_size, Magnifier);
  make_pool(CompasImage, power_up_pool_size, Compas);
  make_pool(TimerImage, power_up_pool_size, Timer);
}

void CurrencyAnimationHandler::on_destroyed() {
  // A newer handler may already have taken the slot; it must not be cleared then.
  if (instance == this) instance = nullptr;
}

engine::GameObject* CurrencyAnimationHandler::pool_parent() const {
  return CoinParent ? &CoinParent->game_object() : &game_object();
}

void CurrencyAnimationHandler::make_pool(const engine::Prefab& image, int count, Pool& into) {
  // Without a prefab the pool stays empty, which the flights tolerate because they clamp to the
  // pool's size.
  if (!image) return;
  engine::GameObject* parent = pool_parent();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* copy = image.instantiate(parent);
    auto* rect = engine::ui::rect_of(copy);
    if (!rect) return;
    copy->set_active(false);
    into.emplace_back(rect);
  }
}

// For 8 images this is 0.04 * 8 + 0.5 = 0.82 s: after the last one leaves at 0.28 s, but before it
// lands at 1.28 s.
double CurrencyAnimationHandler::payment_delay(int images) {
  return images < 1 ? 0.5 : image_stagger * images + 0.5;
}

engine::Routine CurrencyAnimationHandler::playAnimation(engine::Vec2 InitialPosition,
                                                        engine::Vec2 TargetPosition, Pool& coins,
                                                        int CoinsAmound, std::function<void()> action) {
  co_await engine::next_frame();
  auto& random = engine().service<engine::Random>();
  // A negative amount or an empty pool gives 0 images; the action then still runs, after 0.5 s.
  const int count = std::clamp(CoinsAmound, 0, static_cast<int>(coins.size()));
  for (int i = 0; i < count; ++i) {
    auto* image = coins[static_cast<std::size_t>(i)].get();
    if (!image) continue;
    auto& object = image->game_object();
    engine::tween::kill_target(&object);
    // A coin burst leaves its images inside the level-complete screen; hidden with it, they would
    // fly unseen.
    object.set_parent(pool_parent());
    const engine::Vec2 offset{random.range(-flight_spread, flight_spread),
                              random.range(-flight_spread, flight_spread)};
    image->set_world_position(InitialPosition + offset);
    object.set_active(true);
    // Kept so that landing can undo the growth below; otherwise a reused image would get larger
    // with every flight.
    const engine::Vec3 size = object.transform().local_scale;
    engine::tween::scale(object.transform(), size * random.range(1.1f, 1.3f), grow_seconds)
        ->set_ease(Ease::OutSine);
    const double delay = image_stagger * i;
    // The image may be destroyed before it lands, so the callback holds a reference it can test.
    engine::Ref<engine::GameObject> shown(&object);
    screen_moves::move_to(*image, TargetPosition, flight_seconds)
        ->set_ease(Ease::InCirc)
        ->set_delay(delay)
        ->on_complete([shown, size] {
          if (auto* o = shown.get()) {
            o->transform().local_scale = size;
            o->set_active(false);
          }
        });
  }
  co_await engine::wait_seconds(payment_delay(count));
  if (action) action();
}

void CurrencyAnimationHandler::RunGemAnimation(engine::Vec2 InitialPosition, engine::Vec2 TargetPos,
                                               float InitialScale, float FinalScale) {
  auto& random = engine().service<engine::Random>();
  engine::GameObject* parent = pool_parent();
  engine::GameObject* target = CoinTarget ? &CoinTarget->game_object() : parent;
  double delay = 0;
  for (const auto& ref : Coins) {
    auto* image = ref.get();
    if (!image) continue;
    auto& object = image->game_object();
    object.set_active(true);
    object.set_parent(parent);
    // The start is set under the pool parent and TargetPos is reached under the coin target, so
    // the two positions are relative to different parents and the order of these steps matters.
    image->anchored_position = InitialPosition + engine::Vec2{random.range(-burst_spread, burst_spread),
                                                              random.range(-burst_spread, burst_spread)};
    engine::tween::kill_target(&object);
    object.set_parent(target, true);
    object.transform().local_scale = {InitialScale, InitialScale, 1};
    object.transform().local_euler = {};
    // Tagged with the object so that kill_target can find this tween when the image is used again.
    engine::tween::to(
        engine::tween::Target(&object), [image] { return image->anchored_position; },
        [image](engine::Vec2 p) { image->anchored_position = p; }, TargetPos, flight_seconds)
        ->set_ease(Ease::Linear)
        ->set_delay(delay);
    engine::tween::scale(object.transform(), FinalScale, flight_seconds)
        ->set_ease(Ease::Linear)
        ->set_delay(delay);
    engine::Ref<engine::GameObject> shown(&object);
    engine::tween::delayed_call(delay + flight_seconds, [shown] {
      if (auto* o = shown.get()) o->set_active(false);
    });
    // Skipped images add no delay. With all 30 coins the last one starts at 1.16 s and is hidden
    // at 2.16 s.
    delay += image_stagger;
  }
}

void CurrencyAnimationHandler::RunGemAnimation(engine::Vec2 InitialPosition, const std::string& CurrencyType,
                                               std::function<void()> action) {
  // Any other text, even a misspelt one, counts as coins.
  const bool tickets = CurrencyType == "Tickets";
  start_routine(playAnimation(InitialPosition, screen_point(tickets ? TicketTargetPos : CoinTarget),
                              tickets ? Tickets : Coins, tickets ? 2 : 8, std::move(action)));
}
