/*
 * Keeps the regular level list in the installation's order and translates base indices into
 * positions in it. Creation rearranges cards and records and prepares the progress keys; showing
 * loads the unlocked position, hiding stores it, and the first frame opens and fills the list. Two
 * orders live side by side: tempOrignalLevelOrder keeps the base order, levelCards the configured
 * one.
 */
#include "game/modes/level_selection_script.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/modes/content_view_handler_script.hpp"
#include "game/modes/level_card_info.hpp"
#include "game/modes/level_order.hpp"
#include "game/modes/list_start.hpp"
#include "game/modes/simple_levels_level_manager.hpp"

namespace {

std::string progress_key(std::size_t k) { return PlayerPrefKeys::levelProgress + std::to_string(k); }
std::string total_key(std::size_t k) { return PlayerPrefKeys::levelProgressTotal + std::to_string(k); }

// Without a regular starter there is no path list to take the name from, hence -1.
int position_in_stored_order(int val) {
  const auto* starter = SimpleLevels_LevelManager::Instance.get();
  return starter ? stored_order_position(starter->withCloudsLevels, val) : -1;
}

}  // namespace

int LevelSelectionScript::LevelIndex(int val) {
  const LevelSelectionScript* list = instance;
  if (!list || list->tempOrignalLevelOrder.empty()) return position_in_stored_order(val);
  if (val < 0 || val >= static_cast<int>(list->tempOrignalLevelOrder.size())) return -1;
  // With base order A, B, C and configured order C, A, B, index 2 names C, which is found at
  // position 0.
  const std::string& name = list->tempOrignalLevelOrder[static_cast<std::size_t>(val)].levelName;
  for (std::size_t k = 0; k < list->levelCards.size(); ++k)
    if (list->levelCards[k].levelName == name) return static_cast<int>(k);
  return -1;
}

void LevelSelectionScript::on_created() {
  // An earlier list stays the instance. The answer installed below is static and goes through that
  // instance, whichever list installs it.
  if (!instance) instance = this;
  LevelManager::levelNumberOf = [](int position) { return LevelIndex(position); };
  // Comes before setPrefs, which creates keys for as many cards as remain after the reordering.
  SetLevelOrderArray();
  setPrefs();
}

void LevelSelectionScript::on_destroyed() {
  if (instance == this) instance = nullptr;
}

void LevelSelectionScript::SetLevelOrderArray() {
  // The base order survives only in this copy, so it is taken before levelCards is replaced.
  // Running this again on the reordered cards would take the configured order for the base order.
  tempOrignalLevelOrder = levelCards;
  if (!prefs::has(PlayerPrefKeys::LevelOrderPrefs)) {
    // Fixed for this installation from now on: later remote values are not looked at.
    const std::string order = service_calls::tuning::LevelOrder();
    prefs::store().set_string(PlayerPrefKeys::LevelOrderPrefs, order);
    prefs::save();
    engine::log::error("levelOder" + order);
  }
  LevelOrderStrings = split_level_order(prefs::store().get_string(PlayerPrefKeys::LevelOrderPrefs));

  templevelsData.clear();
  // Walking the order outside and the records inside does the sorting. Records the order does not
  // name drop out, and a name listed twice brings its record in twice.
  for (const auto& name : LevelOrderStrings)
    for (const auto& record : _levelsData)
      if (record.levelName == name) templevelsData.push_back(record);
  // levelsData refers to this same vector, so it shows the new order too.
  _levelsData = templevelsData;

  tempOrder.clear();
  for (std::size_t k = 0; k < LevelOrderStrings.size(); ++k) {
    for (std::size_t base = 0; base < tempOrignalLevelOrder.size(); ++base) {
      const LevelOrderData& entry = tempOrignalLevelOrder[base];
      if (entry.levelName != LevelOrderStrings[k]) continue;
      tempOrder.push_back(entry);
      if (auto* card = entry.levelBtn.get()) {
        // The card is displayed at its configured place k but carries its base index: C in the
        // order C, A, B comes first with levelIndex 2.
        card->game_object().set_sibling_index(static_cast<int>(k));
        card->levelIndex = static_cast<int>(base);
      }
    }
  }
  levelCards = tempOrder;
}

void LevelSelectionScript::setPrefs() {
  prefs::ensure_int(PlayerPrefKeys::levelUnlocked, 0);
  // The keys are numbered by configured position, not by base index; a new card starts at 0 out of
  // 1.
  for (std::size_t k = 0; k < levelCards.size(); ++k) {
    prefs::ensure_int(progress_key(k), 0);
    prefs::ensure_int(total_key(k), 1);
  }
}

LevelCardInfo* LevelSelectionScript::card_at(int position) const { return level_card_at(levelCards, position); }

void LevelSelectionScript::on_shown() {
  // Connected before the bar is set, so a completion raised by that update would reach the list.
  connect_level_cards(*this);
  currentUnlockedNumber = prefs::get_int(PlayerPrefKeys::levelUnlocked, 0);
  // Once every level is done the number lies past the last card, so no card is found and no bar is
  // touched.
  if (LevelCardInfo* card = card_at(currentUnlockedNumber)) {
    const auto k = static_cast<std::size_t>(currentUnlockedNumber);
    card->levelProgressSlider(static_cast<float>(prefs::get_int(progress_key(k), 0)),
                              static_cast<float>(prefs::get_int(total_key(k), 1)));
  }
  refresh_mode_markers();
}

void LevelSelectionScript::on_hidden() {
  // The cards' completion answer raises only the number in memory; this is where the list stores
  // it.
  prefs::set_int(PlayerPrefKeys::levelUnlocked, currentUnlockedNumber);
  prefs::save();
}

void LevelSelectionScript::on_first_frame() { open_level_list(*this); }

void LevelSelectionScript::assignIdsToCards() {
  // Ids are positions in the configured order, which filling compares with the unlocked number.
  // They have to be assigned after the reordering and before the cards are filled.
  for (std::size_t i = 0; i < _levelsData.size(); ++i) _levelsData[i].levelID = static_cast<int>(i);
}

void LevelSelectionScript::fill_cards(bool unlock_all) {
  fill_level_cards(*this, unlock_all);
}

void LevelSelectionScript::levelCardsFill() { fill_cards(false); }
void LevelSelectionScript::levelCardsFill_testing() { fill_cards(true); }

void LevelSelectionScript::updateLevel() { relock_level_cards(levelCards, currentUnlockedNumber); }

// With ids 0, 1, 2 and only the first two unlocked, the result is 2.
int LevelSelectionScript::LatestUnlockedLevel() const {
  int latest = 1;
  for (const auto& entry : levelsData) {
    if (entry.isLocked) break;
    latest = entry.levelID + 1;
  }
  return latest;
}
