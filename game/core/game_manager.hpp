#pragma once
// The current game mode and state, the level starters of each mode and the broadcasts around a
// game's start and reset. The manager raises events and asks the level list through a hook; the
// scene connects both, so the game's core needs no level or interface code.

#include <array>
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "game/core/run_scoped.hpp"
#include "game/core/game_mode.hpp"

class LevelManager;
class LevelSelectionScript;
class LevelCompleteManager;

// The listener type of both broadcasts.
using GameStarFunc = engine::Event<>::Listener;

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
  engine::Event<> gameStarFuncEvent;
  engine::Event<> gameResetFuncEvent;
  // Raised before the first frame with whether the tutorial was played: a returning player sees
  // the home screen's buttons, a first run hides the home screen and lowers the item bar.
  engine::Event<bool> homeOpened;
  // Raised on a first run, once the regular mode and level 0 are set, to start the first level
  // of the order.
  engine::Event<> tutorialLevelRequested;
  // The level number after the last unlocked entry of `levelSelectionScript`'s records; 1 while
  // nothing is connected.
  std::function<int()> latestUnlockedLevel;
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
};
