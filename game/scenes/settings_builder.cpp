/*
 * Builds the whole-screen settings panel and the home screen button that leads to it. Presses
 * travel through settings_action, which turns a method of settingsPanelScript into a callback,
 * while the script itself is given the on and off faces of both switches to show or hide. The
 * script is created first because the callbacks need it, and the faces are handed over once the
 * switch lines exist. The home button goes through the main menu and not straight to the panel.
 */
#include "game/scenes/settings_builder.hpp"

#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/modes/main_menu_script.hpp"
#include "game/scenes/kit/kit.hpp"
#include "game/shell/settings_panel_script.hpp"

namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

constexpr engine::Vec2 settings_card_size{880, 900};
constexpr engine::Vec2 switch_line_size{760, 170};
constexpr engine::Vec2 switch_size{230, 110};

// A member function of the panel as a button action that outlives nothing.
std::function<void()> settings_action(settingsPanelScript* panel, void (settingsPanelScript::*action)()) {
  // The method to run is fixed now, but the panel is looked up through the reference at press
  // time, and a press does nothing when the reference comes back empty.
  engine::Ref<settingsPanelScript> ref(panel);
  return [ref, action] {
    if (auto* p = ref.get()) (p->*action)();
  };
}

// The two faces of one switch. They fill the same area, so one should be hidden whenever the other
// shows.
struct Switch {
  GameObject* on = nullptr;
  GameObject* off = nullptr;
};

// One line of the card: a round picture, the setting's name and its on/off switch. The switch
// shows one of two faces, the green "ON" or the grey "OFF"; the panel picks which.
Switch build_switch_line(GameObject& list, const std::string& name, const char* icon, const char* caption,
                         std::function<void()> toggle) {
  auto* line = kit::panel(list, name, {.place = {.size = switch_line_size}, .color = Color::rgba8(244, 236, 214), .catches_taps = false});
  GameObject& row = line->game_object();
  auto* badge = kit::panel(row, "IconBadge",
                           {.place = {.anchor = kit::at::left, .size = {124, 124}, .position = {90, 0}},
                            .color = kit::theme::secondary, .sprite = kit::theme::art::circle, .catches_taps = false});
  kit::picture(badge->game_object(), "Icon", {.place = kit::fill(22), .sprite = icon});
  kit::label(row, "Name",
             {.place = {.anchor = kit::at::left, .size = {320, 100}, .position = {330, 0}}, .text = caption,
              .font_size = kit::theme::heading_size, .bold = true, .align = ui::Alignment::MiddleLeft});
  // The button sits on the parent of both faces, so a press runs the same toggle whichever face is
  // showing, and hiding a face does not take the button away.
  auto* button = kit::element(row, "Switch", {.anchor = kit::at::right, .size = switch_size, .position = {-150, 0}});
  button->game_object().add_component<ui::Button>()->on_click.add(std::move(toggle));
  Switch made;
  // The object name, "On" or "Off", decides which field receives the face; the caption plays no
  // part. The name is a character pointer, so it is turned into a string to compare the letters
  // and not the addresses. Both faces leave here active.
  for (const auto& [face_name, text, face] : {std::tuple{"On", "ON", kit::theme::go}, std::tuple{"Off", "OFF", Color::rgba8(150, 146, 170)}}) {
    auto* pill = kit::panel(button->game_object(), face_name,
                            {.place = kit::fill(), .color = face, .sprite = kit::theme::art::button, .catches_taps = false});
    kit::label(pill->game_object(), "Label",
               {.place = kit::fill(10), .text = text, .font_size = kit::theme::heading_size, .color = Color::white(), .bold = true});
    (std::string(face_name) == "On" ? made.on : made.off) = &pill->game_object();
  }
  return made;
}

}  // namespace

settingsPanelScript* build_settings_panel(GameObject& host) {
  // The script lives on the host, so it starts with the screen; the panel itself starts hidden.
  // It takes the whole screen while it shows, the home screen hidden behind it.
  auto* panel = host.add_component<settingsPanelScript>();
  auto* layer = kit::backdrop(host, "SettingsPanel", {.color = kit::theme::sky});
  GameObject& root = layer->game_object();
  // Hidden before it is filled, so the card and switches are built under an inactive parent.
  root.set_active(false);

  auto card = kit::popup(root, "Card",
                         {.place = {.size = settings_card_size},
                          .title = "Settings",
                          .actions = {{"RateButton", "Rate Us", settings_action(panel, &settingsPanelScript::rateUS),
                                       kit::theme::primary, "emoji_star"}},
                          .action_size = {460, 140}});
  // Two lines of 170 and a gap of 40 need 380 units of height; a third line would bring that to
  // 590.
  auto* list = kit::column(card.content->game_object(), "Switches", {.place = kit::fill(), .spacing = 40});
  const Switch sound = build_switch_line(list->game_object(), "SoundLine", "emoji_trumpet", "Sound",
                                         settings_action(panel, &settingsPanelScript::soundManagerFunction));
  const Switch vibration = build_switch_line(list->game_object(), "VibrationLine", "emoji_lightning", "Vibration",
                                             settings_action(panel, &settingsPanelScript::vibrationManagerFunction));
  // The script receives the face objects themselves, so sound and vibration must not be crossed
  // here: a mix-up would leave one toggle changing the other's picture.
  panel->soundOnGO = sound.on;
  panel->soundOffGO = sound.off;
  panel->vibrationOnGO = vibration.on;
  panel->vibrationOffGO = vibration.off;

  auto close = kit::icon_button(card.panel->game_object(), "CloseButton",
                                {.place = {.anchor = kit::at::top_right, .size = {120, 120}, .position = {-30, -30}},
                                 .icon = "ui_cross",
                                 .face = kit::theme::alert,
                                 .on_click = settings_action(panel, &settingsPanelScript::backBtn)});
  // The card lays out its actions along the lower edge; the close button keeps its corner.
  kit::keep_out_of_layout(*close.button->game_object().get_component<engine::ui::RectTransform>());
  return panel;
}

settingsPanelScript* build_home_settings(GameObject& canvas, GameObject& home) {
  // Hosted on the canvas and not on the home screen, so that hiding the home screen does not hide
  // the panel or stop its script.
  settingsPanelScript* panel = build_settings_panel(canvas);
  // When the home screen has no child of this name, the button is placed directly on the home
  // screen.
  GameObject* header = home.find("CurrencyHeader");
  kit::icon_button(header ? *header : home, "SettingsButton",
                   {.place = {.size = {130, 130}},
                    .icon = "ui_wheel",
                    .face = kit::theme::secondary,
                    .on_click = [] {
                      // The menu is fetched at press time because it may not exist yet when the
                      // button is built; without one the press is ignored.
                      if (auto* menu = mainMenuScript::instance.get()) menu->settingsPressed();
                    }});
  return panel;
}
