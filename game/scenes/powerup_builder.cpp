#include "game/scenes/powerup_builder.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/sprite.hpp"
#include "engine/world/camera_controller.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/powerups/rewarded_offer_panel.hpp"
#include "game/powerups/timer_compass.hpp"
#include "game/powerups/timer_manager.hpp"
#include "game/scenes/kit/kit.hpp"
#include "game/scenes/powerup_panels_builder.hpp"
#include "game/scenes/powerup_tutorial_builder.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

const Color arrow_colour = Color::rgba8(240, 90, 50);
const Color rose_colour = Color::rgba8(255, 250, 236, 235);
// Drawn over every item and decor of a level.
constexpr int hand_sorting_order = 5000;

void wire_badge(const kit::IconButton& b, engine::Ref<GameObject>& badge, engine::Ref<ui::Text>& text,
                engine::Ref<GameObject>& plus) {
  badge = b.badge;
  text = b.count;
  plus = b.plus;
}

void wire_buttons(const PowerUpButtons& buttons, TimerCompass& compass, TimerManager& timer) {
  compass.CompassBtn = buttons.compass.button;
  compass.MagnifBtn = buttons.magnifier.button;
  wire_badge(buttons.compass, compass.Notif_Cmps_Count_Gp_BG, compass.Notif_Cmps_Count_Gp_Txt, compass.CompPlusBtn);
  wire_badge(buttons.magnifier, compass.Notif_Magnif_Count_Gp_BG, compass.Notif_Magnif_Count_Gp_Txt,
             compass.MagnifPlusBtn);
  timer.TimerButton = buttons.timer.button;
  wire_badge(buttons.timer, timer.Notif_Timer_Count_Gp_BG, timer.Notif_Timer_Count_Gp_Txt, timer.Notif_plus_BG);
  // Only the timed levels show the time power-up.
  buttons.timer.button->game_object().set_active(false);
}

// The compass stands under the level's header: a rose that stays still with the countdown under
// it, and over it the arrow that turns towards the target.
void build_compass(const PowerUpParts& parts, TimerCompass& compass) {
  GameObject& level = *parts.level_screen;
  const Vec2 at{0, -470};
  auto* group = kit::element(level, "TextBG", {.anchor = kit::at::top, .size = {260, 260}, .position = at});
  GameObject& g = group->game_object();
  kit::picture(g, "Rose", {.place = {.size = {240, 240}}, .sprite = kit::theme::art::circle, .color = rose_colour});
  kit::picture(g, "Ring", {.place = {.size = {250, 250}}, .sprite = "ui_ring", .color = kit::theme::gold});
  auto* pill = kit::panel(g, "CountDown",
                          {.place = {.anchor = kit::at::bottom, .size = {230, 96}, .position = {0, -70}},
                           .color = kit::theme::night,
                           .catches_taps = false});
  compass.compassCountDown =
      kit::label(pill->game_object(), "Seconds",
                 {.place = {.size = {100, 80}, .position = {-58, 2}}, .text = "30", .font_size = kit::theme::heading_size,
                  .color = Color::white(), .bold = true, .shrink_to_fit = true, .one_line = true});
  auto meter = kit::progress_bar(pill->game_object(), "Track",
                                 {.place = {.size = {100, 26}, .position = {48, 0}}, .value = 1,
                                  .fill = kit::theme::gold, .inset = 4});
  compass.timerFillImage = meter.fill;
  compass.TextBG = &g;

  // The hub is what the compass turns and fades; the needle turns with it.
  compass.compassImage = kit::picture(level, "CompassArrow",
                                      {.place = {.anchor = kit::at::top, .size = {56, 56}, .position = at},
                                       .sprite = kit::theme::art::circle,
                                       .color = arrow_colour});
  // The arrow picture points right; turned a quarter it points up, as the compass expects.
  auto* needle = kit::picture(compass.compassImage->game_object(), "Needle",
                              {.place = {.size = {190, 110}, .position = {0, 62}}, .sprite = "ui_arrow", .color = arrow_colour});
  needle->game_object().transform().local_euler.z = 90;
}

// The countdown bar of the timed levels, under the header; the challenge modes show it and hand
// its fill and text to the countdown.
void build_time_bar(GameObject& level) {
  auto* bar = kit::panel(level, "TimeBar",
                         {.place = {.anchor = kit::at::top, .size = {640, 90}, .position = {0, -330}},
                          .color = kit::theme::night,
                          .sprite = kit::theme::art::bar,
                          .catches_taps = false});
  GameObject& b = bar->game_object();
  kit::picture(b, "Clock", {.place = {.anchor = kit::at::left, .size = {96, 90}, .position = {30, 0}},
                            .sprite = "emoji_alarm_clock"});
  kit::progress_bar(b, "Track", {.place = {.size = {420, 40}, .position = {20, 0}}, .value = 1,
                                 .fill = Color::rgba8(0, 255, 0)});
  kit::label(b, "Text", {.place = {.size = {120, 80}, .position = {260, 2}}, .text = "00:00",
                         .font_size = kit::theme::body_size, .color = Color::white(), .bold = true, .one_line = true});
  b.set_active(false);
}

// The marker sits on the target; the hand under it points up at the item without covering it.
void build_hand(const PowerUpParts& parts, TimerCompass& compass) {
  GameObject* marker = parts.canvas_root->engine().create("CompassHand");
  GameObject* hand = marker->engine().create("Hand", marker);
  auto* renderer = hand->add_component<engine::world::SpriteRenderer>();
  renderer->sprite = hand->engine().service<engine::SpriteLibrary>().get_or_add("ui_hand");
  renderer->sorting_order = hand_sorting_order;
  hand->transform().local_position = {0.1f, -0.75f * renderer->sprite->world_size().y, 0};
  marker->set_active(false);
  compass.compassTutorialHand = marker;
}

}  // namespace

void build_power_ups(const PowerUpParts& parts) {
  auto* compass = parts.managers->add_component<TimerCompass>();
  auto* timer = parts.managers->add_component<TimerManager>();
  compass->Cam = parts.camera;
  wire_buttons(parts.buttons, *compass, *timer);
  build_compass(parts, *compass);
  build_hand(parts, *compass);
  build_time_bar(*parts.level_screen);
  compass->RewOffScript = build_offer_panel(*parts.canvas_root, *parts.managers);
  build_power_up_panel(*parts.canvas_root, *parts.managers);
  build_treasure_offer_panel(*parts.canvas_root, *parts.managers);
  build_power_up_tutorial(*parts.level_screen, *parts.managers, *parts.bar);
}
