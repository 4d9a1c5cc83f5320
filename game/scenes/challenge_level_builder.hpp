#pragma once
// The challenge modes in the game scene: their two starters with their levels from the catalogue
// and their buttons from the challenge screen, the countdown bars of the level screen, the info
// panel shown before a challenge level, and each mode's out-of-time panel.

namespace engine {
class GameObject;
}
class GameManager;
class UIManagerTrove;

struct ChallengeParts {
  engine::GameObject* canvas_root = nullptr;
  engine::GameObject* level_screen = nullptr;
  engine::GameObject* managers = nullptr;
  engine::GameObject* challenge_screen = nullptr;
  UIManagerTrove* bar = nullptr;
  GameManager* game_manager = nullptr;
};

void build_challenge_modes(const ChallengeParts& parts);
