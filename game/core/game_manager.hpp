#pragma once
// The current game mode and state, the level starters of each mode and the broadcasts around a
// game's start and reset.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/core/game_mode.hpp"
#include "game/core/run_scoped.hpp"

class LevelManager;
class LevelSelectionScript;
class LevelCompleteManager;

using GameStarFunc = std::function<void()>;

class GameManager : public engine::Component {
 public:
  static inline RunScoped<GameManager*> instance;
  // Set the first time the menu is reached in this run; survives scene reloads, not a restart.
  static inline RunScoped<bool> firstOpen{false};

  GameMode gamemode = GameMode::Regular;
  GameState gamestate = GameState::MainMenu;
  engine::Ref<LevelManager> CurrentLevelManager;
  std::array<engine::Ref<LevelManager>, 4> levelManagers;
  engine::Ref<LevelSelectionScript> levelSelectionScript;
  engine::Ref<LevelCompleteManager> levelCompleteManager;
  std::vector<GameStarFunc> gameStarFuncEvent;
  std::vector<GameStarFunc> gameResetFuncEvent;
  bool isChestTutorialPlaying = false;

  // The mode of the running manager; Regular when there is none.
  static GameMode current_mode() { return instance ? instance->gamemode : GameMode::Regular; }

  void SetGameMode(GameMode currentMode);
  void SetGameMode(int currentMode);
  void GameStart();
  void GameReset();
  void SetMainMenuState() { gamestate = GameState::MainMenu; }
  void SetGamePlayState() { gamestate = GameState::GamePlay; }
  void SetGameOverState() { gamestate = GameState::GameOver; }
  void SetLevelCompleteState() { gamestate = GameState::LevelComplete; }
  bool IsMainMenuState() const { return gamestate == GameState::MainMenu; }
  bool IsGamePlayState() const { return gamestate == GameState::GamePlay; }
  bool IsGameOverState() const { return gamestate == GameState::GameOver; }
  bool IsLevelCompleteState() const { return gamestate == GameState::LevelComplete; }
  int GetLatestUnlockedLevel() const;
  void RetryBtn();
  void NextBtn();
  void LoadSceneFunction(const std::string& name);

 protected:
  void on_created() override;
  void on_first_frame() override;
  void on_destroyed() override;

 private:
  static void broadcast(const std::vector<GameStarFunc>& listeners);
};
