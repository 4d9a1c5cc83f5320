/*
 * Starts regular levels by base index, or by the first name in the installation's stored order.
 * The order is kept in the preferences as one string and split into names on each use; a name then
 * becomes a base index by a search through the level list. A name that is not found and a position
 * outside the order both give index 0.
 */
#include "game/modes/simple_levels_level_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/modes/level_order.hpp"
#include "game/play/ui_manager_trove.hpp"

void SimpleLevels_LevelManager::LevelSettings() {
  regular_mode_settings();
  engine::log::info("playing Simple level settings");
}

void SimpleLevels_LevelManager::SetlevelByCountSimple(int LvlNum) {
  LevelSettings();
  engine::log::info("SetlevelByCountSimple " + std::to_string(LvlNum));
  start_as_current(LvlNum);
}

int SimpleLevels_LevelManager::base_index_of(const std::string& levelName) const {
  int index = 0;
  // The loop runs on after a match: for the names A, B, A, a search for A gives 2.
  for (std::size_t i = 0; i < withCloudsLevels.size(); ++i)
    if (withCloudsLevels[i].levelName == levelName) index = static_cast<int>(i);
  return index;
}

void SimpleLevels_LevelManager::store_order_once() {
  // Once the key exists, a later change of the tuning value no longer reaches this installation.
  if (!prefs::has(PlayerPrefKeys::LevelOrderPrefs)) {
    const std::string order = service_calls::tuning::LevelOrder();
    prefs::store().set_string(PlayerPrefKeys::LevelOrderPrefs, order);
    engine::log::error("levelOder" + order);
  }
  LevelOrderStrings = split_level_order(prefs::store().get_string(PlayerPrefKeys::LevelOrderPrefs));
}

int SimpleLevels_LevelManager::base_index_at_position(int position) {
  store_order_once();
  // With three names stored, positions 0 to 2 are looked up, while -1 and 3 give 0.
  if (position < 0 || position >= static_cast<int>(LevelOrderStrings.size())) return 0;
  return base_index_of(LevelOrderStrings[static_cast<std::size_t>(position)]);
}

void SimpleLevels_LevelManager::SetTutorialLevel() {
  store_order_once();
  const std::string first = LevelOrderStrings.empty() ? std::string() : LevelOrderStrings.front();
  engine::log::error("levelName" + first);
  const int index = base_index_of(first);
  if (auto* ui = UIManagerTrove::instance.get()) set_shown(ui->loadingPanel, true);
  SetlevelByCount_LevelManager_Simple(index);
  engine::log::info("Level INdex is thisssssss..........." + std::to_string(index));
}
