/*
 * Builds images, labels and buttons by adding components to a rect's game object and setting their
 * fields. The pieces stack: a button is a new element carrying a picture as its face, a Button
 * component and a child label. Taps are decided here too: pictures and labels start with raycasts
 * off, and a button turns them back on for its face alone.
 */
#include "game/scenes/ui_parts.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/canvas.hpp"

namespace ui_parts {

engine::ui::Image* picture(engine::ui::RectTransform& rect, const std::string& sprite, engine::Color color) {
  auto* image = rect.game_object().add_component<engine::ui::Image>();
  // An empty name skips the library lookup, so no entry is requested for it and the image shows
  // through its colour only.
  if (!sprite.empty()) image->sprite = rect.engine().service<engine::SpriteLibrary>().get_or_add(sprite);
  image->color = color;
  image->raycast_target = false;
  return image;
}

engine::ui::Text* label(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                        engine::Vec2 position, const std::string& value, int font_size, engine::Color color) {
  // The anchor {0.5, 0.5} centres the label in its parent, so position is an offset from the
  // parent's middle.
  auto* rect = element(parent, name, {0.5f, 0.5f}, size, position);
  auto* text = rect->game_object().add_component<engine::ui::Text>();
  text->text = value;
  text->font_size = font_size;
  text->color = color;
  text->bold = true;
  text->raycast_target = false;
  text->alignment = engine::ui::Alignment::MiddleCenter;
  return text;
}

engine::ui::Button* button(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 size, engine::Vec2 position, const std::string& caption,
                           engine::Color color, std::function<void()> on_click) {
  auto* rect = element(parent, name, anchor, size, position);
  auto* face = picture(*rect, "ui_button_rounded", color);
  // This must come after picture(), which switches raycasts off; without it the face would let
  // taps through.
  face->raycast_target = true;
  auto* b = rect->game_object().add_component<engine::ui::Button>();
  b->on_click.add(std::move(on_click));
  // The label takes the button's full size, shifted by 6 on y, and the default white. It catches
  // no taps itself, so a tap on the caption still lands on the face behind it.
  label(rect->game_object(), "Label", size, {0, 6}, caption, 48);
  return b;
}

}  // namespace ui_parts
