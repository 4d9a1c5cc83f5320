#pragma once
// The game screen's headers (balances, level title) and the screens that end a level: level
// complete with its coin burst, the two game-over screens and the relaxing levels' end screen.

#include "engine/core/game_object.hpp"

class UIManagerTrove;
class LevelCompleteManager;

struct LevelEndParts {
  engine::GameObject* canvas_root = nullptr;
  engine::GameObject* home_screen = nullptr;
  engine::GameObject* level_screen = nullptr;
  engine::GameObject* managers = nullptr;
  UIManagerTrove* bar = nullptr;
  LevelCompleteManager* level_complete = nullptr;
};

void build_level_end(const LevelEndParts& parts);
