/*
 * Switches the challenge screen between its two tabs: the look changes first, then the first
 * opening is recorded in the store, then an analytics event is logged. DotSystem reads the same
 * stored keys to decide whether a mode still counts as new.
 */
#include "game/modes/challenge/challenge_tabs.hpp"

#include "engine/core/log.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/play/ui_manager_trove.hpp"

namespace {

// The first opening of a tab after the first level is done clears that mode's marker.
void note_first_opening(const char* key, const char* marker) {
  // An opening before the first level is completed does not count: the key stays 0, so a later
  // opening can still be the first.
  if (prefs::get_int(progress_keys::completed(0), 0) != 1 || prefs::get_int(key, 0) != 0) return;
  prefs::set_int(key, 1);
  prefs::save();
  engine::log::info(marker);
}

}  // namespace

void ChallengeTabs::show_tab(bool special) {
  set_shown(Ch_SpecialPanel, special);
  set_shown(Ch_HardPanel, !special);
  // The pressable button belongs to the closed tab and the dummy to the open one. With special
  // open, the hard button and the special dummy are shown.
  set_shown(Ch_UperbtnHrd, special);
  set_shown(Ch_UperbtnHardDummy, !special);
  set_shown(Ch_UperbtnSpecialDummy, special);
  set_shown(Ch_UperbtnSpecial, !special);
  if (auto* content = (special ? specialContent : hardContent).get()) content->anchored_position.y = 0;
}

void ChallengeTabs::Ch_SwitchToSpecial() {
  show_tab(true);
  note_first_opening("istTimeOpened", "DotSystem.DotSystemfor_ChalangeMode");
  service_calls::log_event("Mode_CHSP");
}

void ChallengeTabs::Ch_SwitchToHard() {
  show_tab(false);
  note_first_opening("HardOpened", "DotSystem.DotSystemfor_Hard_ChalangeMode");
  service_calls::log_event("Mode_CHHR");
}
