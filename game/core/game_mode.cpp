#include "game/core/game_mode.hpp"

std::string to_string(GameMode mode) {
  switch (mode) {
    case GameMode::Regular: return "Regular";
    case GameMode::Premium: return "Premium";
    case GameMode::CH_Special: return "CH_Special";
    case GameMode::Ch_Hard: return "Ch_Hard";
  }
  return "Regular";
}

std::string to_string(GameState state) {
  switch (state) {
    case GameState::MainMenu: return "MainMenu";
    case GameState::GamePlay: return "GamePlay";
    case GameState::GameOver: return "GameOver";
    case GameState::LevelComplete: return "LevelComplete";
  }
  return "MainMenu";
}
