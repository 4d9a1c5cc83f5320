#pragma once
// The power-ups on the level screen: the counts, badges and "+" markers of its power-up buttons,
// the compass arrow with its countdown and the hand on its target, the countdown bar of the timed
// levels, the offer panel and the power-up panel.

#include "engine/core/game_object.hpp"
#include "game/scenes/kit/controls.hpp"

class UIManagerTrove;
namespace engine::world {
class CameraController;
}

// The level screen's round power-up buttons, laid out with the rest of the screen.
struct PowerUpButtons {
  kit::IconButton compass;
  kit::IconButton magnifier;
  kit::IconButton timer;
};

struct PowerUpParts {
  engine::GameObject* canvas_root = nullptr;
  engine::GameObject* level_screen = nullptr;
  engine::GameObject* managers = nullptr;
  UIManagerTrove* bar = nullptr;
  engine::world::CameraController* camera = nullptr;
  PowerUpButtons buttons;
};

void build_power_ups(const PowerUpParts& parts);
