#include "game/scenes/powerup_tutorial_builder.hpp"

#include <string>

#include "engine/ui/button.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/power_up_tutorial_views.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/scenes/powerup_widgets.hpp"
#include "game/scenes/ui_parts.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

const Color cover_colour = Color::rgba8(8, 10, 24, 200);
const Color gold = Color::rgba8(255, 205, 70);
// Where the power-up buttons stand, so the rewards land on them.
constexpr Vec2 compass_button_at{-110, 420};
constexpr Vec2 magnifier_button_at{-110, 590};

ui::RectTransform* piece(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                         const std::string& picture, Color colour = Color::white(), bool shown = false) {
  auto* rect = ui_parts::element(parent, name, anchor, size, position);
  ui_parts::picture(*rect, picture, colour)->preserve_aspect = true;
  rect->game_object().set_active(shown);
  return rect;
}

ui::Image* cover(GameObject& parent, const char* name) {
  auto* rect = ui_parts::element(parent, name, {0.5f, 0.5f}, {0, 0});
  rect->stretch_to_parent();
  auto* image = ui_parts::picture(*rect, "ui_white", cover_colour);
  image->raycast_target = true;  // nothing of the level is tapped through it
  rect->game_object().set_active(false);
  return image;
}

ui::RectTransform* reward(GameObject& layer, const char* name, Vec2 position, const std::string& picture,
                          Color colour = Color::white()) {
  auto* rect = piece(layer, name, {0.5f, 0.5f}, {120, 120}, position, picture, colour);
  rect->transform().local_scale = {0, 0, 1};
  return rect;
}

void build_box(GameObject& layer, PowerUpTutorialViews& v, UIManagerTrove& bar) {
  v.bgOverlay = cover(layer, "bgOverlay");
  v.treasureBgGlow =
      &piece(layer, "treasureBgGlow", {0.5f, 0.5f}, {900, 900}, {0, 250}, "ui_glow", gold)->game_object();
  v.confettiBlastTreasureBox =
      &piece(layer, "confettiBlastTreasureBox", {0.5f, 0.5f}, {520, 490}, {0, 560}, "emoji_confetti")
           ->game_object();
  v.itemCollectionBarConfetti =
      &piece(layer, "itemCollectionBarConfetti", {0, 0}, {170, 170}, {95, 215}, "ui_sparkle", gold)
           ->game_object();
  auto* box = piece(layer, "TreasureBox", {0, 0}, {120, 120}, {80, 130}, "ui_chest", Color::white(), true);
  v.treasureBoxImage = box->game_object().get_component<ui::Image>();
  bar.treasureBoxImage = &box->game_object();
  v.treasureBoxFinalPos = ui_parts::element(layer, "treasureBoxFinalPos", {0.5f, 0.5f}, {10, 10}, {0, 250});
}

void build_rewards(GameObject& layer, PowerUpTutorialViews& v) {
  v.campasReward = reward(layer, "campasReward", {-230, 560}, "emoji_compass");
  v.magnifierReward = reward(layer, "magnifierReward", {0, 650}, "emoji_magnifier");
  v.ticketReward = reward(layer, "ticketReward", {230, 560}, "ui_star", gold);
  v.campasRewardFinalPos =
      ui_parts::element(layer, "campasRewardFinalPos", {1, 0}, {10, 10}, compass_button_at);
  v.magnifierRewardFinalPos =
      ui_parts::element(layer, "magnifierRewardFinalPos", {1, 0}, {10, 10}, magnifier_button_at);
  auto* target = piece(layer, "ticketRewardFinalPos", {0.5f, 1}, {150, 150}, {250, -250}, "ui_circle",
                       Color::rgba8(26, 34, 64, 235));
  piece(target->game_object(), "Star", {0.5f, 0.5f}, {100, 100}, {}, "ui_star", gold, true);
  target->transform().local_scale = {0, 0, 1};
  v.ticketRewardFinalPos = target;
}

// The compass tutorial: the compass button lit up over a dimmed screen, a hand at it and a line
// on what it does. A tap anywhere closes it.
void build_compass_tutorial(GameObject& layer, PowerUpTutorialViews& v) {
  ui::Image* bg = cover(layer, "CompassTutPanel");
  GameObject& panel = bg->game_object();
  auto* close = panel.add_component<ui::Button>();
  close->target_graphic = bg;
  close->on_click.add([] {
    if (auto* level = LevelManagerTrove::instance) level->TutorialPlayedDone();
  });
  v.CompassTutPanel.panelBg = bg;

  auto* button = piece(panel, "compasButton", {1, 0}, {150, 150}, compass_button_at, "ui_circle",
                       Color::rgba8(250, 190, 60));
  piece(button->game_object(), "Disc", {0.5f, 0.5f}, {134, 134}, {}, "ui_circle", Color::rgba8(255, 250, 236),
        true);
  piece(button->game_object(), "Icon", {0.5f, 0.5f}, {96, 90}, {}, "emoji_compass", Color::white(), true);
  auto* hand = piece(panel, "compasHand", {1, 0}, {170, 190}, {-230, 330}, "ui_hand");
  hand->transform().local_euler.z = -40;  // from below left, pointing at the button
  auto* info = piece(panel, "compasInfo", {0.5f, 0.5f}, {860, 330}, {0, 120}, "ui_panel_rounded",
                     Color::rgba8(255, 250, 240));
  info->game_object().get_component<ui::Image>()->preserve_aspect = false;
  powerup_widgets::text(info->game_object(), "Title", {780, 90}, {0, 90}, "Compass", 60,
                        Color::rgba8(40, 44, 70));
  powerup_widgets::text(info->game_object(), "Detail", {780, 150}, {0, -40},
                        "Stuck? The compass points at a hidden item for 30 seconds. Tap to play on!", 40,
                        Color::rgba8(90, 96, 120))
      ->bold = false;
  for (ui::RectTransform* part : {button, hand, info}) part->transform().local_scale = {0, 0, 1};
  v.CompassTutPanel.compasButton = &button->game_object();
  v.CompassTutPanel.compasHand = &hand->game_object();
  v.CompassTutPanel.compasInfo = &info->game_object();
}

}  // namespace

void build_power_up_tutorial(GameObject& level_screen, GameObject& managers, UIManagerTrove& bar) {
  auto* views = managers.add_component<PowerUpTutorialViews>();
  auto* layer = ui_parts::element(level_screen, "PowerUpTutorial", {0.5f, 0.5f}, {0, 0});
  layer->stretch_to_parent();
  GameObject& l = layer->game_object();
  build_box(l, *views, bar);
  build_rewards(l, *views);
  build_compass_tutorial(l, *views);
}
