/*
 * Switches the level page between its two lists. Both entry points go through one routine that
 * points the scroll view at the chosen content, swaps the buttons with their twins and turns one
 * list off before the other on.
 */
#include "game/modes/level_list_tabs.hpp"

#include "engine/core/log.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"

namespace {
void show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* o = object.get()) o->set_active(shown);
}
}  // namespace

void LevelListTabs::show_list(bool words) {
  engine::ui::RectTransform* shown = words ? wordLevelsContent.get() : normalLevelsContent.get();
  if (auto* scroll = levelScroll.get(); scroll && shown) scroll->content = shown;
  show(WordLevelsBtn, !words);
  show(WordLevelsBtnDummy, words);
  show(NormalLevelsBtn, words);
  show(NormalLevelsBtnDummy, !words);
  // Hidden first, so the list that goes away stores its unlock before the other one reads.
  if (auto* hidden = words ? normalLevelsContent.get() : wordLevelsContent.get()) hidden->game_object().set_active(false);
  if (shown) {
    shown->game_object().set_active(true);
    // The incoming list starts at offset zero, not where it was last left.
    shown->anchored_position.y = 0;
  }
}

void LevelListTabs::Ch_SwitchToWordMode() {
  show_list(true);
  // Runs once per installation: level 0 must be stored as completed, and the flag set here keeps
  // later switches from repeating it.
  if (prefs::get_int(progress_keys::completed(0), 0) == 1 && prefs::get_int(PlayerPrefKeys::firstTimeForWordLevel, 0) == 0) {
    prefs::set_int(PlayerPrefKeys::firstTimeForWordLevel, 1);
    prefs::save();
    engine::log::info("DotSystem.DotSystemfor_WordLevel");
  }
  service_calls::log_event("Mode_Words");
}

void LevelListTabs::openLevelSelection() { show_list(false); }
