/*
 * Builds the shared parts of simulated full-screen ads as ordinary interface objects. element()
 * makes a placed rectangle, and picture() and caption() put an image or a text on one;
 * open_cover(), showcase() and close_button() compose larger pieces from these. A caller opens the
 * cover first and passes the cover object it gets back to the other two as their parent. Nothing
 * is stored here, so the caller keeps the returned pointers it needs later.
 */
#include "sdk/ads/test_ad_pieces.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace sdk::test_ad {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
// Above every screen of the game, toasts included.
constexpr int test_ad_sort_order = 30000;
}  // namespace

// The anchor is a fraction of the parent with y growing upwards, so {0.5, 1} is the middle of its
// top edge; a negative y in position then moves the element down.
ui::RectTransform* element(GameObject& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 position) {
  auto* rect = ui::create_element(parent, name);
  rect->set_anchor(anchor);
  rect->set_size(size);
  rect->anchored_position = position;
  return rect;
}

ui::Image* picture(ui::RectTransform& rect, const char* sprite, Color color, bool catches_taps) {
  auto* image = rect.game_object().add_component<ui::Image>();
  image->set_sprite(sprite);
  image->color = color;
  image->raycast_target = catches_taps;
  return image;
}

ui::Text* caption(GameObject& parent, const char* name, Vec2 size, Vec2 position, std::string value, int font_size,
                  Color color) {
  auto* rect = element(parent, name, {0.5f, 0.5f}, size, position);
  auto* text = rect->game_object().add_component<ui::Text>();
  text->text = std::move(value);
  text->font_size = font_size;
  text->color = color;
  text->bold = true;
  text->alignment = ui::Alignment::MiddleCenter;
  text->raycast_target = false;
  return text;
}

Cover open_cover(engine::Engine& engine, const char* name) {
  auto* canvas = ui::create_canvas(engine, name, test_ad_sort_order);
  GameObject& root = canvas->game_object();
  // Kept, so that a scene load during the ad does not take the cover away with the old scene.
  engine.keep_across_loads(&root);
  auto* cover = element(root, "Cover", {0.5f, 0.5f}, {0, 0});
  cover->stretch_to_parent();
  // The cover catches every tap: nothing of the game underneath may be pressed while an ad shows.
  picture(*cover, "ui_white", Color::rgba8(12, 14, 24, 245), true);
  auto* ribbon = element(cover->game_object(), "TestAdLabel", {0.5f, 1}, {620, 130}, {0, -230});
  picture(*ribbon, "ui_button_rounded", Color::rgba8(235, 70, 70));
  caption(ribbon->game_object(), "Text", {600, 110}, {0, 6}, "TEST AD", 72);
  return {&root, &cover->game_object()};
}

// Glow and icon are children of the stage, so look.stage_y moves all three together. The card is
// returned for the caller to hang its own captions on.
GameObject& showcase(GameObject& cover, const Showcase& look) {
  auto* card = element(cover, look.name, {0.5f, 0.5f}, look.size, look.position);
  picture(*card, "ui_panel_rounded", Color::rgba8(34, 38, 58));
  GameObject& c = card->game_object();
  auto* stage = element(c, "Stage", {0.5f, 0.5f}, {820, 440}, {0, look.stage_y});
  picture(*stage, "ui_panel_rounded", look.stage_color);
  auto* glow = element(stage->game_object(), "Glow", {0.5f, 0.5f}, {420, 420});
  picture(*glow, "ui_glow", look.glow_color);
  auto* icon = element(stage->game_object(), look.icon_name, {0.5f, 0.5f}, look.icon_size);
  picture(*icon, look.icon, Color::white());
  return c;
}

// The callback is held by the button for as long as the button lives, so whatever it captures must
// last that long or be checked inside it.
GameObject* close_button(GameObject& cover, std::function<void()> on_click) {
  auto* close = element(cover, "CloseButton", {1, 1}, {150, 150}, {-110, -110});
  picture(*close, "ui_circle", Color::rgba8(240, 240, 245), true);
  auto* cross = element(close->game_object(), "Cross", {0.5f, 0.5f}, {80, 80});
  picture(*cross, "ui_cross", Color::rgba8(40, 44, 70));
  close->game_object().add_component<ui::Button>()->on_click.add(std::move(on_click));
  return &close->game_object();
}

}  // namespace sdk::test_ad
