#include "game/core/game_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/probes.hpp"
#include "game/core/game_data.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/modes/level_selection_script.hpp"
#include "game/modes/simple_levels_level_manager.hpp"
#include "game/play/ui_manager_trove.hpp"

void GameManager::on_created() {
  instance = this;
  gameResetFuncEvent.push_back([this] { GameReset(); });
  auto& probes = engine().service<engine::Probes>();
  probes.game_state = [] { return instance ? to_string(instance->gamestate) : std::string(); };
  probes.game_mode = [] { return instance ? to_string(instance->gamemode) : std::string(); };
}

void GameManager::on_destroyed() {
  if (instance == this) instance = nullptr;
}

void GameManager::on_first_frame() {
  engine().time().set_time_scale(1);
  auto* ui = UIManagerTrove::instance.get();
  if (prefs::get_int(progress_keys::TutorialPlayed, 0) != 0) {
    if (ui) set_shown(ui->lowerBar_Buttons, true);
  } else {
    if (ui) {
      set_shown(ui->HomeUIPanels, false);
      set_shown(ui->lowerBar_Buttons, false);
      if (auto* bar = ui->SvAnim.get()) bar->set_trigger("Down");
    }
    SetGameMode(GameMode::Regular);
    CurrentLevelManager = levelManagers[0];
    prefs::set_int(GamePlayerPrefKeys::Level, 0);
    engine::log::error("Instantiating Levels with clouds");
    if (SimpleLevels_LevelManager::Instance) SimpleLevels_LevelManager::Instance->SetTutorialLevel();
  }
  engine::log::info("LatestUnlockedLevel " + std::to_string(GetLatestUnlockedLevel()));
  if (!firstOpen && gamestate == GameState::MainMenu) {
    firstOpen = true;
    service_calls::log_event("MainMenu");
  }
}

void GameManager::broadcast(const std::vector<GameStarFunc>& listeners) {
  const auto snapshot = listeners;  // a listener may subscribe another
  for (const auto& fn : snapshot)
    if (fn) fn();
}

void GameManager::SetGameMode(int currentMode) {
  const int slot = currentMode >= 1 && currentMode <= 3 ? currentMode : 0;
  CurrentLevelManager = levelManagers[static_cast<std::size_t>(slot)];
  if (!gameStarFuncEvent.empty()) broadcast(gameStarFuncEvent);
  gamestate = GameState::GamePlay;
}

void GameManager::SetGameMode(GameMode currentMode) { SetGameMode(static_cast<int>(currentMode)); }

void GameManager::GameStart() {
  if (!gameStarFuncEvent.empty()) broadcast(gameStarFuncEvent);
  gamestate = GameState::GamePlay;
}

void GameManager::GameReset() { gamestate = GameState::MainMenu; }

int GameManager::GetLatestUnlockedLevel() const {
  const auto* list = levelSelectionScript.get();
  int latest = 1;
  if (!list) return latest;
  for (const auto& entry : list->levelsData) {
    if (entry.isLocked) break;
    latest = entry.levelID + 1;
  }
  return latest;
}

void GameManager::RetryBtn() {
  broadcast(gameResetFuncEvent);
  LoadSceneFunction("GamePlay");
}

void GameManager::NextBtn() {
  prefs::set_int(GamePlayerPrefKeys::Level, GameData::GetLevelNumber() + 1);
  GameData::SetLevelNumberIndex(GameData::GetLevelNumberIndex() + 1);
  prefs::save();
  broadcast(gameResetFuncEvent);
  LoadSceneFunction("GamePlay");
}

void GameManager::LoadSceneFunction(const std::string& name) { engine().scenes().load(name); }
