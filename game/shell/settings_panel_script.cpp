/*
 * Holds the sound and vibration switches in memory, in the stored preferences and in the on and
 * off objects of the panel. Creation loads the stored values and starts or stops the music to
 * match; each toggle then flips the value, redraws the switches and saves at once.
 */
#include "game/shell/settings_panel_script.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/modes/main_menu_script.hpp"
#include "game/shell/show_optional.hpp"
#include "game/shell/sounds_manager.hpp"

namespace {

void start_music() {
  SoundsManager& sounds = SoundsManager::Instance();
  sounds.PlayBackGroundSound(sounds.BGAS.get());
}

}  // namespace

void settingsPanelScript::on_created() {
  // Written only when the key is missing, so a player's stored 0 survives later starts.
  if (!prefs::has(PlayerPrefKeys::Sound)) prefs::set_int(PlayerPrefKeys::Sound, 1);
  sound = prefs::sound_on();
  if (sound)
    start_music();
  else
    SoundsManager::Instance().StopBackGroundSound();
  vibration = prefs::get_int(PlayerPrefKeys::Vibrate) == 1;
  show_switches();
}

void settingsPanelScript::show_switches() {
  // Each switch is a pair of objects with opposite visibility, so exactly one of the two is meant
  // to show.
  show_optional(soundOnGO, sound);
  show_optional(soundOffGO, !sound);
  show_optional(vibrationOnGO, vibration);
  show_optional(vibrationOffGO, !vibration);
}

void settingsPanelScript::soundManagerFunction() {
  sound = !sound;
  show_switches();
  prefs::set_int(PlayerPrefKeys::Sound, sound ? 1 : 0);
  prefs::save();
  if (sound) {
    engine::log::info("SoundOn");
    start_music();
  } else {
    SoundsManager::Instance().StopBackGroundSound();
    engine::log::info("SoundOff");
  }
}

void settingsPanelScript::vibrationManagerFunction() {
  vibration = !vibration;
  show_switches();
  prefs::set_int(PlayerPrefKeys::Vibrate, vibration ? 1 : 0);
  prefs::save();
  engine::log::info(vibration ? "VibrationOn" : "VibrationOff");
}

void settingsPanelScript::rateUS() {
  auto& app = engine().service<engine::Application>();
  app.open_url(storePageAddress + app.identifier);
}

void settingsPanelScript::backBtn() {
  // Without a live main menu the button does nothing.
  if (auto* menu = mainMenuScript::instance.get()) menu->exitSettingsBtn();
}
