#pragma once
// Connects the events and hooks of the game screen's scripts to the scripts that answer them, so
// the game's core, its level starters and its interface need not know one another.

class GameManager;
class LevelManagerTrove;
class UIManagerTrove;
namespace engine::world {
class CameraController;
}

void wire_game_play(GameManager& manager, UIManagerTrove& bar, LevelManagerTrove& controller,
                    engine::world::CameraController& camera);
