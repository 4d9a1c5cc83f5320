#pragma once
// What a tap shows the player: a cross on a miss; on a find an effect at the item, the bar
// scrolling to its icon, its picture flying into the bar (whose landing pays the find's coin),
// a coin rising from the tap and the info popup.

#include <string>

#include "engine/core/math.hpp"
#include "engine/core/sprite.hpp"

namespace find_feedback {

// Popup motion and how long it stays readable before it fades on its own.
inline constexpr double popup_seconds = 0.2;
inline constexpr double popup_linger_seconds = 1.2;
inline constexpr double cross_seconds = 0.6;
// The bar settles on the found item's icon before the picture sets off.
inline constexpr double bring_into_view_wait = 0.2;

void ShowCross(engine::Vec3 screen_position);
// Effects at a found item's world position; none shows while the effect pool is busy.
void Poof(engine::Vec3 world_position);
void SwordHit(engine::Vec3 world_position);
// The feedback of one find whose icon is at `icon_index` of the bar; `screen_position` is where
// the picture sets off.
void FlyToIcon(int icon_index, engine::Vec3 screen_position);
// Fills the info popup; `title` names the item when it has no picture.
void ShowInfoPopup(const engine::SpritePtr& picture, const std::string& title, const std::string& text);

}  // namespace find_feedback
