#pragma once
// The mode the level on screen belongs to, and where the game is in its round.

#include <string>

enum class GameMode { Regular = 0, Premium = 1, CH_Special = 2, Ch_Hard = 3 };

enum class GameState { MainMenu = 0, GamePlay = 1, GameOver = 2, LevelComplete = 3 };

// Member names, as automation and analytics show them.
std::string to_string(GameMode mode);
std::string to_string(GameState state);
