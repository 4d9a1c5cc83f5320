/*
 * Keeps the word list's unlocks and progress in the preferences and leaves the card work to
 * helpers that take the list itself. Creation gives each card its default values, showing the list
 * reads the unlocked number into currentUnlockedNumber, and hiding it writes that field back. In
 * between, the field is the working copy that relocking uses.
 */
#include "game/modes/word_level_selection_script.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/modes/level_card_info.hpp"
#include "game/modes/list_start.hpp"

namespace {
// The card's index is appended to the base key, so progress belongs to a position in levelCards:
// moving a card gives it the progress of its new place.
std::string progress_key(int k) { return PlayerPrefKeys::WordLevelProgress + std::to_string(k); }
std::string total_key(int k) { return PlayerPrefKeys::WordLevelProgressTotal + std::to_string(k); }
}  // namespace

void WordLevelSelectionScript::on_created() {
  // The first list created keeps the slot; a later one does not replace it while it is set.
  if (!instance) instance = this;
  setPrefs();
}

void WordLevelSelectionScript::on_destroyed() {
  if (instance == this) instance = nullptr;
}

void WordLevelSelectionScript::setPrefs() {
  prefs::ensure_int(PlayerPrefKeys::WordLevelUnlocked, 0);
  for (std::size_t k = 0; k < levelCards.size(); ++k) {
    prefs::ensure_int(progress_key(static_cast<int>(k)), 0);
    // The total defaults to 1, so an untouched card's slider gets 0 of 1 and not 0 of 0.
    prefs::ensure_int(total_key(static_cast<int>(k)), 1);
  }
}

LevelCardInfo* WordLevelSelectionScript::card_at(int position) const { return level_card_at(levelCards, position); }

void WordLevelSelectionScript::on_shown() {
  connect_level_cards(*this);
  currentUnlockedNumber = prefs::get_int(PlayerPrefKeys::WordLevelUnlocked, 0);
  if (LevelCardInfo* card = card_at(currentUnlockedNumber))
    card->WordLevelProgressSlider(static_cast<float>(prefs::get_int(progress_key(currentUnlockedNumber), 0)),
                                  static_cast<float>(prefs::get_int(total_key(currentUnlockedNumber), 1)));
  refresh_mode_markers();
}

void WordLevelSelectionScript::on_hidden() {
  prefs::set_int(PlayerPrefKeys::WordLevelUnlocked, currentUnlockedNumber);
  prefs::save();
}

void WordLevelSelectionScript::on_first_frame() { open_level_list(*this); }

void WordLevelSelectionScript::assignIdsToCards() {
  for (std::size_t i = 0; i < _levelsData.size(); ++i) _levelsData[i].levelID = static_cast<int>(i);
}

void WordLevelSelectionScript::fill_cards(bool unlock_all) {
  fill_level_cards(*this, unlock_all);
}

void WordLevelSelectionScript::levelCardsFill() { fill_cards(false); }
void WordLevelSelectionScript::levelCardsFill_testing() { fill_cards(true); }

void WordLevelSelectionScript::updateLevel() { relock_level_cards(levelCards, currentUnlockedNumber); }
