#pragma once
// The power-ups on the level screen: the compass and magnifier buttons with their count badges
// and "+" markers, the time power-up button, the compass arrow with its countdown and the hand on
// its target, the countdown bar of the timed levels, the offer panel and the power-up panel.

#include "engine/core/game_object.hpp"

class UIManagerTrove;
namespace engine::world {
class CameraController;
}

struct PowerUpParts {
  engine::GameObject* canvas_root = nullptr;
  engine::GameObject* level_screen = nullptr;
  engine::GameObject* managers = nullptr;
  UIManagerTrove* bar = nullptr;
  engine::world::CameraController* camera = nullptr;
};

void build_power_ups(const PowerUpParts& parts);
