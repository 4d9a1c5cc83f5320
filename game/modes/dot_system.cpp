/*
 * Shows or hides the home screen's markers from values in the store, so a refresh can be repeated
 * whenever one of those values changes. The wheel's marker differs: asking for it also writes the
 * store, and the first-frame refresh leaves it out.
 */
#include "game/modes/dot_system.hpp"

#include "engine/core/game_object.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"

namespace {

// ChallengeTabs writes these keys, so the spelling must be the same in both places.
constexpr const char* special_opened = "istTimeOpened";
constexpr const char* hard_opened = "HardOpened";

void show_marker(const engine::Ref<engine::GameObject>& marker, bool shown) {
  if (auto* object = marker.get()) object->set_active(shown);
}

// A mode is new once the first level is completed, until its tab has been opened once.
bool mode_is_new(const char* opened_key) {
  return prefs::get_int(progress_keys::completed(0)) == 1 && prefs::get_int(opened_key) == 0;
}

}  // namespace

void DotSystem::on_created() { instance = this; }

void DotSystem::on_destroyed() {
  // A newer instance may have registered already, and it must not be cleared by the old one going
  // away.
  if (instance == this) instance = nullptr;
}

void DotSystem::on_first_frame() {
  DotSystemfor_DailyTask();
  DotSystemfor_ShopManager();
  DotSystemfor_ChalangeMode();
  DotSystemfor_Hard_ChalangeMode();
  DotSystemfor_WordLevel();
}

void DotSystem::DotSystemfor_DailyTask() {
  // With 2 claimed of 3 completed the marker shows; at 3 of 3 it hides.
  show_marker(Dotfor_DailyTask, prefs::get_int("TotalClaimed") < prefs::get_int("TotalCompleted"));
}

void DotSystem::DotSystemfor_ShopManager() { show_marker(Dotfor_ShopManager, prefs::get_int("Claimed0") == 0); }

void DotSystem::DotSystemfor_ChalangeMode() { show_marker(Dotfor_ChalangeModes, mode_is_new(special_opened)); }

void DotSystem::DotSystemfor_Hard_ChalangeMode() { show_marker(Dotfor_Hard_ChalangeModes, mode_is_new(hard_opened)); }

void DotSystem::DotSystemfor_WordLevel() { show_marker(Dotfor_WordLevels, mode_is_new(PlayerPrefKeys::firstTimeForWordLevel)); }

void DotSystem::DotSystemfor_Spinner() {
  const bool first = prefs::get_int(progress_keys::SpinnerGivenFirstTime) == 0;
  show_marker(Dotfor_Spinner, first);
  if (!first) return;
  // The flag was read before this write, so this call still shows the marker and the next one
  // finds 1 and hides it.
  prefs::set_int(progress_keys::SpinnerGivenFirstTime, 1);
  prefs::save();
}
