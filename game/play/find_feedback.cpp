#include "game/play/find_feedback.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace find_feedback {

void ShowCross(engine::Vec3 p) {
  engine::log::info(fmt::format("Find feedback: cross at {:.0f} {:.0f}", p.x, p.y));
}
void Poof(engine::Vec3 p) {
  engine::log::info(fmt::format("Find feedback: poof at {:.2f} {:.2f}", p.x, p.y));
}
void SwordHit(engine::Vec3 p) {
  engine::log::info(fmt::format("Find feedback: sword hit at {:.2f} {:.2f}", p.x, p.y));
}
void FlyToIcon(int icon_index, engine::Vec3 p) {
  engine::log::info(fmt::format("Find feedback: fly to icon {} from {:.0f} {:.0f}", icon_index, p.x, p.y));
}
void ShowInfoPopup(const engine::SpritePtr& picture, const std::string& title, const std::string& text) {
  engine::log::info(fmt::format("Find feedback: info popup {} {} {}",
                                picture ? picture->name : std::string("-"), title, text));
}

}  // namespace find_feedback
