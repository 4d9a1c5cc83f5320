#pragma once
// Small constructors for the interface pieces the level screen's builders share.

#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/scenes/home_builder_widgets.hpp"

namespace ui_parts {

using home_widgets::element;

// The dark text colour of the level screen's cards and bar.
inline const engine::Color ink = engine::Color::rgba8(40, 44, 70);

// An image of a catalogue picture ("" for a flat colour), drawn but not catching taps.
engine::ui::Image* picture(engine::ui::RectTransform& rect, const std::string& sprite, engine::Color color);
engine::ui::Text* label(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                        engine::Vec2 position, const std::string& value, int font_size,
                        engine::Color color = engine::Color::white());
engine::ui::Button* button(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 size, engine::Vec2 position, const std::string& caption,
                           engine::Color color, std::function<void()> on_click);

}  // namespace ui_parts
