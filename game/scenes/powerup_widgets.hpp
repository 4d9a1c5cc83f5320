#pragma once
// The few interface pieces the power-up screens are made of, kept in one place so they can move
// onto the interface kit as a whole.

#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace powerup_widgets {

// A round power-up button: a disc with the power-up's picture, a count badge at its upper right
// and, in its place when none are owned, a "+" that can be pressed on its own.
struct RoundButton {
  engine::ui::Button* button = nullptr;
  engine::GameObject* badge = nullptr;
  engine::ui::Text* badge_text = nullptr;
  engine::GameObject* plus = nullptr;
};
RoundButton round_button(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                         const std::string& picture, std::function<void()> on_press,
                         std::function<void()> on_plus);

// A popup card on a dimmed cover that catches every tap meant for the game below.
engine::GameObject* popup(engine::GameObject& parent, const std::string& name, engine::Vec2 size);
engine::ui::Button* action_button(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                                  const std::string& caption, engine::Color colour,
                                  std::function<void()> on_press);
engine::ui::Button* close_button(engine::GameObject& card, std::function<void()> on_press);
engine::ui::Image* icon(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                        engine::Vec2 position, const std::string& picture);
engine::ui::Text* text(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                       engine::Vec2 position, const std::string& value, int font_size, engine::Color colour);

}  // namespace powerup_widgets
