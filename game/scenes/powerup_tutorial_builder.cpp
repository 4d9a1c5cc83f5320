/*
 * Lays out the objects of an animated sequence on one full-size layer of the level screen and
 * hands them to a PowerUpTutorialViews component on the managers object. Most pictures start
 * inactive, at zero scale or both, ready to be revealed, while the treasure box shows from the
 * start. The FinalPos elements mark where the pieces are to end up. The one action wired here is
 * the tap on the compass tutorial's cover, which calls LevelManagerTrove.
 */
#include "game/scenes/powerup_tutorial_builder.hpp"

#include <string>

#include "engine/ui/button.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/power_up_tutorial_views.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/scenes/kit/kit.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// Where the level screen's power-up column puts the compass and magnifier buttons, so the
// rewards land on them.
constexpr Vec2 compass_button_at{-95, 445};
// 180 units above the compass button, both measured from the bottom right corner. The rewards' end
// points and the tutorial's lit button are placed from these values, so moving the real buttons
// means changing them here too.
constexpr Vec2 magnifier_button_at{-95, 625};

// Makes a picture that starts inactive unless shown is true, and returns its rect, from which
// callers reach the game object, the image or the transform.
ui::RectTransform* piece(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                         const std::string& picture, Color colour = Color::white(), bool shown = false) {
  auto* image = kit::picture(parent, name,
                             {.place = {.anchor = anchor, .size = size, .position = position}, .sprite = picture, .color = colour});
  image->game_object().set_active(shown);
  return image->rect_transform();
}

// Nothing of the level is tapped through it.
ui::Image* cover(GameObject& parent, const char* name) {
  auto* rect = kit::backdrop(parent, name);
  rect->game_object().set_active(false);
  return rect->game_object().get_component<ui::Image>();
}

// Hidden twice over: inactive from piece and scaled to zero, so it must be both activated and
// scaled up before it can be seen.
ui::RectTransform* reward(GameObject& layer, const char* name, Vec2 position, const std::string& picture,
                          Color colour = Color::white()) {
  auto* rect = piece(layer, name, kit::at::centre, {120, 120}, position, picture, colour);
  rect->transform().local_scale = {0, 0, 1};
  return rect;
}

void build_box(GameObject& layer, PowerUpTutorialViews& v, UIManagerTrove& bar) {
  v.bgOverlay = cover(layer, "bgOverlay");
  v.treasureBgGlow =
      &piece(layer, "treasureBgGlow", kit::at::centre, {900, 900}, {0, 250}, "ui_glow", kit::theme::gold)->game_object();
  v.confettiBlastTreasureBox =
      &piece(layer, "confettiBlastTreasureBox", kit::at::centre, {520, 490}, {0, 560}, "emoji_confetti")
           ->game_object();
  v.itemCollectionBarConfetti =
      &piece(layer, "itemCollectionBarConfetti", kit::at::bottom_left, {170, 170}, {95, 215}, "ui_sparkle",
             kit::theme::gold)
           ->game_object();
  // The one piece built shown. The views get its Image and the bar its game object, so both act on
  // the same box and a change made through one affects the other.
  auto* box = piece(layer, "TreasureBox", kit::at::bottom_left, {120, 120}, {80, 130}, "ui_chest", Color::white(), true);
  v.treasureBoxImage = box->game_object().get_component<ui::Image>();
  bar.treasureBoxImage = &box->game_object();
  // No picture, just a point with the glow's own offset, (0, 250), so a box moved here comes to
  // rest in the middle of the glow.
  v.treasureBoxFinalPos = kit::element(layer, "treasureBoxFinalPos", {.size = {10, 10}, .position = {0, 250}});
}

void build_rewards(GameObject& layer, PowerUpTutorialViews& v) {
  v.campasReward = reward(layer, "campasReward", {-230, 560}, "emoji_compass");
  v.magnifierReward = reward(layer, "magnifierReward", {0, 650}, "emoji_magnifier");
  v.ticketReward = reward(layer, "ticketReward", {230, 560}, "ui_star", kit::theme::gold);
  v.campasRewardFinalPos = kit::element(layer, "campasRewardFinalPos",
                                        {.anchor = kit::at::bottom_right, .size = {10, 10}, .position = compass_button_at});
  v.magnifierRewardFinalPos = kit::element(layer, "magnifierRewardFinalPos",
                                           {.anchor = kit::at::bottom_right, .size = {10, 10}, .position = magnifier_button_at});
  auto* target = kit::panel(layer, "ticketRewardFinalPos",
                            {.place = {.anchor = kit::at::top, .size = {150, 150}, .position = {250, -250}},
                             .color = kit::theme::night, .sprite = kit::theme::art::circle, .catches_taps = false});
  kit::picture(target->game_object(), "Star", {.place = {.size = {100, 100}}, .sprite = "ui_star", .color = kit::theme::gold});
  // Unlike the rewards, the target stays active and is hidden by zero scale alone, so growing it
  // is enough to make it appear.
  target->transform().local_scale = {0, 0, 1};
  v.ticketRewardFinalPos = target;
}

// The compass tutorial: the compass button lit up over a dimmed screen, a hand at it and a card
// on what it does. A tap anywhere closes it.
void build_compass_tutorial(GameObject& layer, PowerUpTutorialViews& v) {
  ui::Image* bg = cover(layer, "CompassTutPanel");
  GameObject& panel = bg->game_object();
  // The button sits on the cover itself and uses the cover's image as its target, which is what
  // makes a tap anywhere count. The level manager is looked up at tap time, and without one the
  // tap does nothing.
  auto* close = panel.add_component<ui::Button>();
  close->target_graphic = bg;
  close->on_click.add([] {
    if (auto* level = LevelManagerTrove::instance.get()) level->TutorialPlayedDone();
  });
  v.CompassTutPanel.panelBg = bg;

  // The lit copy of the level screen's compass button; it only shows, the cover takes the tap.
  auto lit = kit::icon_button(panel, "compasButton",
                              {.place = {.anchor = kit::at::bottom_right, .size = {kit::round_button_size, kit::round_button_size},
                                         .position = compass_button_at},
                               .icon = "emoji_compass",
                               .caption = "Compass"});
  lit.button->target_graphic->raycast_target = false;
  auto* button = lit.button->game_object().get_component<ui::RectTransform>();
  // Its offset lies 135 units left of the lit button's and 115 below it, so a change to
  // compass_button_at means moving the hand as well.
  auto* hand = piece(panel, "compasHand", kit::at::bottom_right, {170, 190}, {-230, 330}, "ui_hand");
  hand->transform().local_euler.z = -40;  // from below left, pointing at the button
  auto* info = kit::panel(panel, "compasInfo", {.place = {.size = {860, 330}, .position = {0, 120}}, .catches_taps = false});
  kit::label(info->game_object(), "Title",
             {.place = {.size = {780, 90}, .position = {0, 90}}, .text = "Compass",
              .font_size = kit::theme::title_size - 12, .bold = true});
  kit::label(info->game_object(), "Detail",
             {.place = {.size = {780, 150}, .position = {0, -40}},
              .text = "Stuck? The compass points at a hidden item for 30 seconds. Tap to play on!",
              .color = kit::theme::ink_soft, .shrink_to_fit = true});
  // The lit button and the card are built active, so they are switched off here along with the
  // hand. A part shows only once the cover and the part itself are active and the part has been
  // scaled up.
  for (ui::RectTransform* part : {button, hand, info}) {
    part->transform().local_scale = {0, 0, 1};
    part->game_object().set_active(false);
  }
  v.CompassTutPanel.compasButton = &button->game_object();
  v.CompassTutPanel.compasHand = &hand->game_object();
  v.CompassTutPanel.compasInfo = &info->game_object();
}

}  // namespace

void build_power_up_tutorial(GameObject& level_screen, GameObject& managers, UIManagerTrove& bar) {
  auto* views = managers.add_component<PowerUpTutorialViews>();
  auto* layer = kit::element(level_screen, "PowerUpTutorial", kit::fill());
  GameObject& l = layer->game_object();
  build_box(l, *views, bar);
  build_rewards(l, *views);
  build_compass_tutorial(l, *views);
}
