/*
 * Makes small UI pieces for power-ups out of ui_parts: a round button with a count badge and a "+"
 * marker, a dimmed popup card, and the buttons, pictures and texts to put on it. Each public
 * function adds objects under the given parent and returns pointers to them for the caller to
 * wire. Presses are set up by pressable, except in action_button, which leaves that to ui_parts.
 * Nothing is switched off here, so the caller decides what shows.
 */
#include "game/scenes/powerup_widgets.hpp"

#include "game/scenes/ui_parts.hpp"

namespace powerup_widgets {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

constexpr Vec2 button_size{150, 150};
const Color disc_colour = Color::rgba8(255, 250, 236);
const Color rim_colour = Color::rgba8(250, 190, 60);
const Color badge_colour = Color::rgba8(230, 60, 70);
const Color plus_colour = Color::rgba8(60, 180, 90);
const Color card_colour = Color::rgba8(255, 250, 240);
const Color cover_colour = Color::rgba8(8, 10, 24, 170);

// The face is made a raycast target because a button whose graphic takes no raycasts gets no taps
// through it.
ui::Button* pressable(GameObject& object, ui::Image* face, std::function<void()> on_press) {
  face->raycast_target = true;
  auto* button = object.add_component<ui::Button>();
  button->target_graphic = face;
  button->on_click.add(std::move(on_press));
  return button;
}

// A small round marker at the button's upper right.
// A count badge is a capsule wide enough for "99+"; the "+" is a round dot.
GameObject* corner_marker(GameObject& parent, const char* name, Color colour, const std::string& value,
                          ui::Text** text_out) {
  // text_out does two jobs: a non-null pointer picks the 88 by 64 capsule and receives its text
  // for later updates, while null gives the 64 by 64 dot.
  const Vec2 size = text_out ? Vec2{88, 64} : Vec2{64, 64};
  auto* rect = ui_parts::element(parent, name, {1, 1}, size, {-14, -14});
  ui_parts::picture(*rect, text_out ? "ui_bar" : "ui_circle", colour);
  auto* t = ui_parts::label(rect->game_object(), "Text", size, {0, 2}, value, 36);
  if (text_out) *text_out = t;
  return &rect->game_object();
}
}  // namespace

RoundButton round_button(GameObject& parent, const std::string& name, Vec2 position,
                         const std::string& picture, std::function<void()> on_press,
                         std::function<void()> on_plus) {
  RoundButton out;
  auto* rect = ui_parts::element(parent, name, {1, 0}, button_size, position);
  GameObject& root = rect->game_object();
  auto* rim = ui_parts::picture(*rect, "ui_circle", rim_colour);
  // 16 less than the rim's 150 leaves a ring 8 units wide around the disc.
  auto* disc = ui_parts::element(root, "Disc", {0.5f, 0.5f}, button_size - Vec2{16, 16});
  ui_parts::picture(*disc, "ui_circle", disc_colour);
  auto* art = ui_parts::element(root, "Icon", {0.5f, 0.5f}, {96, 90});
  ui_parts::picture(*art, picture, Color::white())->preserve_aspect = true;
  out.button = pressable(root, rim, std::move(on_press));
  // Badge and plus sit in the same corner and both start active, so they overlap until the caller
  // hides one.
  out.badge = corner_marker(root, "Badge", badge_colour, "0", &out.badge_text);
  out.plus = corner_marker(root, "Plus", plus_colour, "+", nullptr);
  // A second button on the marker gives the plus its own action; this relies on corner_marker
  // having put an Image on that same object.
  pressable(*out.plus, out.plus->get_component<ui::Image>(), std::move(on_plus));
  return out;
}

// Returns the card, which is where content goes. The cover is the card's parent and the object to
// hide, since hiding the card alone would leave the screen dimmed and taps blocked.
GameObject* popup(GameObject& parent, const std::string& name, Vec2 size) {
  auto* cover = ui_parts::element(parent, name, {0.5f, 0.5f}, {0, 0});
  cover->stretch_to_parent();
  ui_parts::picture(*cover, "ui_white", cover_colour)->raycast_target = true;
  auto* card = ui_parts::element(cover->game_object(), "Card", {0.5f, 0.5f}, size);
  ui_parts::picture(*card, "ui_panel_rounded", card_colour)->raycast_target = true;
  return &card->game_object();
}

ui::Button* action_button(GameObject& parent, const std::string& name, Vec2 position,
                          const std::string& caption, Color colour, std::function<void()> on_press) {
  auto* b =
      ui_parts::button(parent, name, {0.5f, 0}, {520, 140}, position, caption, colour, std::move(on_press));
  return b;
}

ui::Button* close_button(GameObject& card, std::function<void()> on_press) {
  auto* rect = ui_parts::element(card, "CloseButton", {1, 1}, {110, 110}, {-20, -20});
  auto* face = ui_parts::picture(*rect, "ui_circle", Color::rgba8(230, 60, 70));
  auto* cross = ui_parts::element(rect->game_object(), "Cross", {0.5f, 0.5f}, {56, 56});
  ui_parts::picture(*cross, "ui_cross", Color::white());
  return pressable(rect->game_object(), face, std::move(on_press));
}

ui::Image* icon(GameObject& parent, const std::string& name, Vec2 size, Vec2 position,
                const std::string& picture) {
  auto* rect = ui_parts::element(parent, name, {0.5f, 0.5f}, size, position);
  auto* image = ui_parts::picture(*rect, picture, Color::white());
  // Keeps the picture's proportions within size instead of stretching it to fill.
  image->preserve_aspect = true;
  return image;
}

ui::Text* text(GameObject& parent, const std::string& name, Vec2 size, Vec2 position,
               const std::string& value, int font_size, Color colour) {
  auto* t = ui_parts::label(parent, name, size, position, value, font_size, colour);
  t->wrap = true;
  return t;
}

}  // namespace powerup_widgets
