/*
 * Steers a run between the menu, play and reset states, and picks the level manager that serves
 * the chosen mode. On the first frame it either opens the home screen or, on a first run, prepares
 * regular level 0 and asks its listeners to start it. Retry and next both raise the reset
 * broadcast and then load the play scene, so listeners react before the scene is replaced.
 */
#include "game/core/game_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/probes.hpp"
#include "game/core/game_data.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"

void GameManager::on_created() {
  instance = this;
  // RetryBtn and NextBtn never call GameReset themselves; this listener is what returns the state
  // to MainMenu when they raise the event.
  gameResetFuncEvent.add([this] { GameReset(); });
  auto& probes = engine().service<engine::Probes>();
  // The probes read the static slot, not this object, so they give an empty string once no manager
  // is live.
  probes.game_state = [] { return instance ? to_string(instance->gamestate) : std::string(); };
  probes.game_mode = [] { return instance ? to_string(instance->gamemode) : std::string(); };
}

void GameManager::on_destroyed() {
  // A newer manager may already hold the slot, and clearing it then would hide the live one.
  if (instance == this) instance = nullptr;
}

void GameManager::on_first_frame() {
  engine().time().set_time_scale(1);
  const bool tutorial_played = prefs::get_int(progress_keys::TutorialPlayed, 0) != 0;
  homeOpened.invoke(tutorial_played);
  if (!tutorial_played) {
    SetGameMode(GameMode::Regular);
    CurrentLevelManager = levelManagers[0];
    prefs::set_int(GamePlayerPrefKeys::Level, 0);
    engine::log::error("Instantiating Levels with clouds");
    tutorialLevelRequested.invoke();
  }
  engine::log::info("LatestUnlockedLevel " + std::to_string(GetLatestUnlockedLevel()));
  // SetGameMode above has already moved a first run to GamePlay, so the menu event is normally
  // logged for returning players only.
  if (!firstOpen && gamestate == GameState::MainMenu) {
    firstOpen = true;
    service_calls::log_event("MainMenu");
  }
}

void GameManager::SetGameMode(int currentMode) {
  // Values 1 to 3 pick their own slot; anything else, such as 0, -1 or 7, falls back to slot 0,
  // which keeps the array index in range.
  const int slot = currentMode >= 1 && currentMode <= 3 ? currentMode : 0;
  CurrentLevelManager = levelManagers[static_cast<std::size_t>(slot)];
  // Listeners run before the assignment below, so they still see the previous gamestate.
  gameStarFuncEvent.invoke();
  gamestate = GameState::GamePlay;
}

void GameManager::SetGameMode(GameMode currentMode) { SetGameMode(static_cast<int>(currentMode)); }

void GameManager::GameStart() {
  gameStarFuncEvent.invoke();
  gamestate = GameState::GamePlay;
}

void GameManager::GameReset() { gamestate = GameState::MainMenu; }

int GameManager::GetLatestUnlockedLevel() const { return latestUnlockedLevel ? latestUnlockedLevel() : 1; }

void GameManager::RetryBtn() {
  gameResetFuncEvent.invoke();
  LoadSceneFunction("GamePlay");
}

void GameManager::NextBtn() {
  prefs::set_int(GamePlayerPrefKeys::Level, GameData::GetLevelNumber() + 1);
  GameData::SetLevelNumberIndex(GameData::GetLevelNumberIndex() + 1);
  prefs::save();
  gameResetFuncEvent.invoke();
  LoadSceneFunction("GamePlay");
}

void GameManager::LoadSceneFunction(const std::string& name) { engine().scenes().load(name); }
