/*
 * Throws a ring of images outward from the centre, using tweens that run side by side on each one.
 * The images are hidden on creation, and Play resets and shows them before the tweens start, so
 * repeated calls begin from the same pose. The last tween to end hides its image again.
 */
#include "game/vfx/sparkle_burst.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"

using engine::tween::Ease;

void SparkleBurst::on_created() {
  for (auto& sparkle : sparkles)
    if (sparkle) sparkle->game_object().set_active(false);
}

void SparkleBurst::Play() {
  const auto count = static_cast<float>(sparkles.size());
  for (std::size_t i = 0; i < sparkles.size(); ++i) {
    auto* image = sparkles[i].get();
    auto* rect = image ? image->rect_transform() : nullptr;
    if (!rect) continue;
    auto& object = image->game_object();
    // Tweens left on this object by an earlier Play must stop before the reset below, or they
    // would keep writing over it.
    engine::tween::kill_target(&object);
    // Spreads the directions evenly: with 8 slots, index 2 gives a quarter turn and the end point
    // (0, 150). An empty slot still counts, so it leaves a gap in the ring.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / count;
    rect->anchored_position = {};
    object.transform().local_scale = {0.2f, 0.2f, 1};
    object.transform().local_euler = {};
    image->color.a = 1;
    object.set_active(true);
    engine::tween::to(
        engine::tween::Target(&object), [rect] { return rect->anchored_position; },
        [rect](engine::Vec2 p) { rect->anchored_position = p; },
        engine::Vec2{std::cos(angle) * reach, std::sin(angle) * reach}, seconds)
        ->set_ease(Ease::OutQuad);
    engine::tween::scale(object.transform(), 1.f, seconds * 0.4)->set_ease(Ease::OutBack);
    engine::tween::local_rotate(object.transform(), 90, seconds);
    // The fade waits 0.35 s and lasts 0.35 s, ending together with the outward move at 0.7 s.
    engine::tween::fade(
        engine::tween::Target(&object), [image] { return image->color; }, [image](engine::Color c) { image->color = c; },
        0.f, seconds * 0.5)
        ->set_delay(seconds * 0.5)
        ->on_complete([ref = engine::Ref<engine::GameObject>(&object)] {
          if (auto* o = ref.get()) o->set_active(false);
        });
  }
}
