/*
 * Typed access to the player's progress in the settings store: each getter names the value a new
 * player starts from, and each setter writes straight through without a cached copy. Creating the
 * component registers it as the instance and seeds a first run.
 */
#include "game/core/game_data.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"

namespace {
// Each version has its own key, the shared prefix followed by the number, so version 1 ends in 1.
std::string version_key(int version) { return GamePlayerPrefKeys::GameVersion + std::to_string(version); }
}  // namespace

int GameData::GetCoins() { return prefs::get_int(GamePlayerPrefKeys::Coins, 0); }
void GameData::SetCoins(int value) { prefs::set_int(GamePlayerPrefKeys::Coins, value); }
int GameData::GetTickets() { return prefs::get_int(GamePlayerPrefKeys::Tickets, 0); }
void GameData::SetTickets(int value) { prefs::set_int(GamePlayerPrefKeys::Tickets, value); }
// Levels count from 1, so a missing entry means the first level, not 0.
int GameData::GetLevelNumber() { return prefs::get_int(GamePlayerPrefKeys::Level, 1); }
void GameData::SetLevelNumber(int value) {
  prefs::set_int(GamePlayerPrefKeys::Level, value);
  engine::log::info("<color=green>Level No.." + std::to_string(value) + "</color>");
}
int GameData::GetLevelNumberIndex() { return prefs::get_int(GamePlayerPrefKeys::LevelsIndex, 1); }
void GameData::SetLevelNumberIndex(int value) { prefs::set_int(GamePlayerPrefKeys::LevelsIndex, value); }
int GameData::GetLevelAttemptRate() { return prefs::get_int(GamePlayerPrefKeys::LevelAttemptRate, 1); }
void GameData::SetLevelAttemptRate(int count) { prefs::set_int(GamePlayerPrefKeys::LevelAttemptRate, count); }
bool GameData::GameVersionHasKey(int veriosnnumber) { return prefs::has(version_key(veriosnnumber)); }
int GameData::GetGameVersionKey(int veriosnnumber) { return prefs::get_int(version_key(veriosnnumber), 0); }
void GameData::SetGameVerionKey(int veriosnnumber, int value) {
  prefs::set_int(version_key(veriosnnumber), value);
}
bool GameData::LevelRandomizationOrderHasKey() {
  return prefs::has(GamePlayerPrefKeys::LevelsRandomizationOrder);
}
LevelRandomization GameData::GetLevelRandomizationOrder() {
  // The order is stored as one JSON string; LevelRandomizationOrderHasKey tells whether one was
  // ever written.
  return level_randomization_from_json(
      prefs::store().get_string(GamePlayerPrefKeys::LevelsRandomizationOrder));
}
void GameData::SetLevelRandomizationOrder(const LevelRandomization& LR) {
  prefs::store().set_string(GamePlayerPrefKeys::LevelsRandomizationOrder, to_json(LR));
}

void GameData::Initialization() {
  // The version 1 key marks a store already set up, so a returning player keeps coins and level.
  if (GameVersionHasKey(1)) return;
  SetGameVerionKey(1, 1);
  SetCoins(0);
  // Written directly rather than through SetLevelNumber, which would also log the level.
  prefs::set_int(GamePlayerPrefKeys::Level, 1);
}

void GameData::on_created() {
  instance = this;
  Initialization();
}

void GameData::on_destroyed() {
  // Clears the registration just when it is still this object's, so a successor stays registered.
  if (instance == this) instance = nullptr;
}
