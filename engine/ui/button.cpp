/*
 * Click, tint and pressed look all rest on is_pressable(), which is worked out afresh on each
 * call, so a switch flipped in a group above needs no notice to the button.
 */
#include "engine/ui/button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

bool Button::is_pressable() const {
  return is_active_and_enabled() && interactable && group_state(game_object()).interactable;
}

bool Button::press() {
  if (!is_pressable()) return false;
  on_click.invoke(game_object().path());
  return true;
}

Color Button::current_tint() const {
  if (!is_pressable()) return disabled_color;
  return is_pressed_visual() ? pressed_color : normal_color;
}

Graphic* Button::tinted_graphic() const {
  if (Graphic* g = target_graphic.get()) return g;
  return game_object().get_component<Graphic>();
}

// Counts pointers, not a flag: with two fingers on the button, one leaving still shows it pressed.
void Button::pointer_over(bool over) {
  held_ = over ? held_ + 1 : (held_ > 0 ? held_ - 1 : 0);
  apply_look();
}

void Button::on_hidden() {
  held_ = 0;
  apply_look();
}

void Button::apply_look() {
  if (transition != Transition::ColorTint) return;
  // Written to state_tint, leaving the graphic's own colour untouched.
  if (Graphic* g = tinted_graphic()) g->state_tint = current_tint();
}

}  // namespace engine::ui
