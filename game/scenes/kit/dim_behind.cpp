/*
 * Copies the dialog's horizontal scale into the alpha of the picture on its own object.
 */
#include "game/scenes/kit/dim_behind.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/image.hpp"

namespace kit {

void DimBehind::apply() {
  auto* image = game_object().get_component<engine::ui::Image>();
  if (!image) return;
  const engine::GameObject* shown = dialog.get();
  // Scale 0.5 with alpha 0.6 gives 0.3. A missing or inactive dialog gives 0, and a scale above 1
  // counts as 1.
  const float size = shown && shown->active_in_hierarchy() ? std::clamp(shown->transform().local_scale.x, 0.f, 1.f) : 0;
  image->color.a = alpha * size;
}

}  // namespace kit
