/*
 * These inline helpers build on one another: element creates and places a rectangle, image puts a
 * graphic on an existing rectangle, and picture and label do both steps for display-only content.
 * Each returns the component it made, so a caller can adjust it further.
 */
#pragma once
// Small builders for the interface elements of the home screen and the tutorial views.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace home_widgets {

// One anchor point is used rather than a stretched range, so the element keeps its size when the
// parent is resized and position is an offset from that anchor.
inline engine::ui::RectTransform* element(engine::GameObject& parent, const std::string& name,
                                          engine::Vec2 anchor, engine::Vec2 size,
                                          engine::Vec2 position = {}) {
  auto* rect = engine::ui::create_element(parent, name);
  rect->set_anchor(anchor);
  rect->set_size(size);
  rect->anchored_position = position;
  return rect;
}

// With an empty sprite name no sprite is set, leaving just the colour. Taps are left at the
// component's default, unlike in picture.
inline engine::ui::Image* image(engine::ui::RectTransform* rect, engine::Color color,
                                const std::string& sprite = {}) {
  auto* img = rect->game_object().add_component<engine::ui::Image>();
  img->color = color;
  if (!sprite.empty()) img->set_sprite(sprite);
  return img;
}

// A picture that only shows: pointers go through it.
inline engine::ui::Image* picture(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                                  engine::Vec2 size, engine::Vec2 position, const std::string& sprite,
                                  engine::Color color = engine::Color::white()) {
  auto* img = image(element(parent, name, anchor, size, position), color, sprite);
  img->raycast_target = false;
  img->preserve_aspect = true;
  return img;
}

// Taking no pointer hits lets a caption lie on a button without blocking it.
inline engine::ui::Text* label(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 size, engine::Vec2 position, const std::string& value,
                               int font_size, engine::Color color = engine::Color::white(),
                               engine::ui::Alignment alignment = engine::ui::Alignment::MiddleCenter) {
  auto* t = element(parent, name, anchor, size, position)->game_object().add_component<engine::ui::Text>();
  t->text = value;
  t->font_size = font_size;
  t->color = color;
  t->alignment = alignment;
  t->raycast_target = false;
  return t;
}

}  // namespace home_widgets
