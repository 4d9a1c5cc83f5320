#include "game/scenes/powerup_builder.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/sprite.hpp"
#include "engine/world/camera_controller.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/powerups/in_app_panel_manager.hpp"
#include "game/powerups/rewarded_offer_panel.hpp"
#include "game/powerups/timer_compass.hpp"
#include "game/powerups/timer_manager.hpp"
#include "game/scenes/powerup_panels_builder.hpp"
#include "game/scenes/powerup_tutorial_builder.hpp"
#include "game/scenes/powerup_widgets.hpp"
#include "game/scenes/ui_parts.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;
using powerup_widgets::RoundButton;

const Color arrow_colour = Color::rgba8(240, 90, 50);
const Color rose_colour = Color::rgba8(255, 250, 236, 235);
const Color pill_colour = Color::rgba8(26, 34, 64, 235);
// Drawn over every item and decor of a level.
constexpr int hand_sorting_order = 5000;

void wire_badge(const RoundButton& b, engine::Ref<GameObject>& badge, engine::Ref<ui::Text>& text,
                engine::Ref<GameObject>& plus) {
  badge = b.badge;
  text = b.badge_text;
  plus = b.plus;
}

// The power-up buttons stand at the right edge above the item bar.
void build_buttons(const PowerUpParts& parts, TimerCompass& compass, TimerManager& timer) {
  GameObject& level = *parts.level_screen;
  const RoundButton c = powerup_widgets::round_button(
      level, "CompasBtn", {-110, 420}, "emoji_compass",
      [] {
        if (auto* tc = TimerCompass::instance) tc->StartCompass();
      },
      [] {
        if (auto* tc = TimerCompass::instance)
          if (auto* offer = tc->RewOffScript.get()) offer->SetForCompass();
      });
  const RoundButton m = powerup_widgets::round_button(
      level, "MagnifyBtn", {-110, 590}, "emoji_magnifier",
      [] {
        if (auto* tc = TimerCompass::instance) tc->StartMagnifier();
      },
      [] {
        if (auto* tc = TimerCompass::instance)
          if (auto* offer = tc->RewOffScript.get()) offer->SetForMagnif();
      });
  const RoundButton t = powerup_widgets::round_button(
      level, "TimerBtn", {-110, 760}, "emoji_hourglass",
      [] {
        if (auto* tm = TimerManager::instance) tm->AddTimer();
      },
      [] {
        if (auto* panel = inAppPanelManager::instance) panel->openTimer();
      });
  parts.bar->CompasBtn = &c.button->game_object();
  parts.bar->MagnifyBtn = &m.button->game_object();
  compass.CompassBtn = c.button;
  compass.MagnifBtn = m.button;
  wire_badge(c, compass.Notif_Cmps_Count_Gp_BG, compass.Notif_Cmps_Count_Gp_Txt, compass.CompPlusBtn);
  wire_badge(m, compass.Notif_Magnif_Count_Gp_BG, compass.Notif_Magnif_Count_Gp_Txt, compass.MagnifPlusBtn);
  timer.TimerButton = t.button;
  wire_badge(t, timer.Notif_Timer_Count_Gp_BG, timer.Notif_Timer_Count_Gp_Txt, timer.Notif_plus_BG);
  // Only the timed levels show the time power-up.
  t.button->game_object().set_active(false);
}

// The compass stands under the level's header: a rose that stays still with the countdown under
// it, and over it the arrow that turns towards the target.
void build_compass(const PowerUpParts& parts, TimerCompass& compass) {
  GameObject& level = *parts.level_screen;
  const Vec2 at{0, -470};
  auto* group = ui_parts::element(level, "TextBG", {0.5f, 1}, {260, 260}, at);
  GameObject& g = group->game_object();
  auto* rose = ui_parts::element(g, "Rose", {0.5f, 0.5f}, {240, 240});
  ui_parts::picture(*rose, "ui_circle", rose_colour);
  auto* ring = ui_parts::element(g, "Ring", {0.5f, 0.5f}, {250, 250});
  ui_parts::picture(*ring, "ui_ring", Color::rgba8(250, 190, 60));
  auto* pill = ui_parts::element(g, "CountDown", {0.5f, 0}, {230, 96}, {0, -70});
  ui_parts::picture(*pill, "ui_panel_rounded", pill_colour);
  compass.compassCountDown = ui_parts::label(pill->game_object(), "Seconds", {100, 80}, {-58, 2}, "30", 52);
  auto* track = ui_parts::element(pill->game_object(), "Track", {0.5f, 0.5f}, {100, 26}, {48, 0});
  ui_parts::picture(*track, "ui_bar", Color::rgba8(70, 80, 110));
  auto* fill = ui_parts::element(track->game_object(), "Fill", {0.5f, 0.5f}, {100, 26});
  auto* fill_image = ui_parts::picture(*fill, "ui_bar", Color::rgba8(250, 190, 60));
  fill_image->type = ui::ImageType::Filled;
  fill_image->fill_method = ui::FillMethod::Horizontal;
  compass.timerFillImage = fill_image;
  compass.TextBG = &g;

  auto* hub = ui_parts::element(level, "CompassArrow", {0.5f, 1}, {56, 56}, at);
  compass.compassImage = ui_parts::picture(*hub, "ui_circle", arrow_colour);
  // The arrow picture points right; turned a quarter it points up, as the compass expects.
  auto* needle = ui_parts::element(hub->game_object(), "Needle", {0.5f, 0.5f}, {190, 110}, {0, 62});
  ui_parts::picture(*needle, "ui_arrow", arrow_colour);
  needle->game_object().transform().local_euler.z = 90;
}

// The countdown bar of the timed levels, under the header; the challenge modes show it and hand
// its fill and text to the countdown.
void build_time_bar(GameObject& level) {
  auto* bar = ui_parts::element(level, "TimeBar", {0.5f, 1}, {640, 90}, {0, -330});
  ui_parts::picture(*bar, "ui_bar", pill_colour);
  GameObject& b = bar->game_object();
  auto* clock = ui_parts::element(b, "Clock", {0, 0.5f}, {96, 90}, {30, 0});
  ui_parts::picture(*clock, "emoji_alarm_clock", Color::white())->preserve_aspect = true;
  auto* track = ui_parts::element(b, "Track", {0.5f, 0.5f}, {420, 40}, {20, 0});
  ui_parts::picture(*track, "ui_bar", Color::rgba8(70, 80, 110));
  auto* fill = ui_parts::element(track->game_object(), "Fill", {0.5f, 0.5f}, {420, 40});
  auto* fill_image = ui_parts::picture(*fill, "ui_bar", Color::rgba8(0, 255, 0));
  fill_image->type = ui::ImageType::Filled;
  fill_image->fill_method = ui::FillMethod::Horizontal;
  ui_parts::label(b, "Text", {120, 80}, {260, 2}, "00:00", 44);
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
  build_buttons(parts, *compass, *timer);
  build_compass(parts, *compass);
  build_hand(parts, *compass);
  build_time_bar(*parts.level_screen);
  compass->RewOffScript = build_offer_panel(*parts.canvas_root, *parts.managers);
  build_power_up_panel(*parts.canvas_root, *parts.managers);
  build_treasure_offer_panel(*parts.canvas_root, *parts.managers);
  build_power_up_tutorial(*parts.level_screen, *parts.managers, *parts.bar);
}
