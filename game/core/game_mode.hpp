#pragma once
// The mode the level on screen belongs to, and where the game is in its round.

#include <string>

#include "game/services/enum_names.hpp"

enum class GameMode { Regular = 0, Premium = 1, CH_Special = 2, Ch_Hard = 3 };

enum class GameState { MainMenu = 0, GamePlay = 1, GameOver = 2, LevelComplete = 3 };

template <>
struct EnumNames<GameMode> {
  static constexpr auto last = GameMode::Ch_Hard;
  static constexpr std::array<std::string_view, 4> names{"Regular", "Premium", "CH_Special", "Ch_Hard"};
};

template <>
struct EnumNames<GameState> {
  static constexpr auto last = GameState::LevelComplete;
  static constexpr std::array<std::string_view, 4> names{"MainMenu", "GamePlay", "GameOver", "LevelComplete"};
};

// Member names, as automation and analytics show them.
std::string to_string(GameMode mode);
std::string to_string(GameState state);
