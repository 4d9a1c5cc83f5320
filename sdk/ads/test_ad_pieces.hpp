#pragma once
// The pieces every simulated full-screen ad is drawn with: a cover over the whole game that
// catches every tap, the red "TEST AD" ribbon, captions, and the round close button. Test ads
// are the networks' screens, not the game's, so they keep their own look apart from the game's kit.

#include <functional>
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class Engine;
class GameObject;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace sdk::test_ad {

engine::ui::RectTransform* element(engine::GameObject& parent, const char* name, engine::Vec2 anchor,
                                   engine::Vec2 size, engine::Vec2 position = {});
engine::ui::Image* picture(engine::ui::RectTransform& rect, const char* sprite, engine::Color color,
                           bool catches_taps = false);
engine::ui::Text* caption(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 position,
                          std::string value, int font_size, engine::Color color = engine::Color::white());

struct Cover {
  engine::GameObject* root = nullptr;
  engine::GameObject* cover = nullptr;
};
// A kept canvas named `name` above every screen of the game, its cover and the ribbon.
Cover open_cover(engine::Engine& engine, const char* name);
// The advert itself: a dark card with a coloured stage, a glow and the advertised picture.
struct Showcase {
  const char* name;
  engine::Vec2 size;
  engine::Vec2 position;
  float stage_y;
  engine::Color stage_color;
  engine::Color glow_color;
  const char* icon_name;
  const char* icon;
  engine::Vec2 icon_size;
};
engine::GameObject& showcase(engine::GameObject& cover, const Showcase& look);
// The round close button in the cover's upper right corner.
engine::GameObject* close_button(engine::GameObject& cover, std::function<void()> on_click);

}  // namespace sdk::test_ad
