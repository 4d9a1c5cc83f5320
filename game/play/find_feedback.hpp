#pragma once
// What a tap shows the player: a cross on a miss; on a find an effect at the item, the bar
// scrolling to its icon, its picture flying into the bar and the info popup. Each call is logged
// by name so scenarios can follow the feedback.

#include <string>

#include "engine/core/math.hpp"
#include "engine/core/sprite.hpp"

namespace find_feedback {

void ShowCross(engine::Vec3 screen_position);
void Poof(engine::Vec3 world_position);
void SwordHit(engine::Vec3 world_position);
void FlyToIcon(int icon_index, engine::Vec3 screen_position);
void ShowInfoPopup(const engine::SpritePtr& picture, const std::string& title, const std::string& text);

}  // namespace find_feedback
