#pragma once
// The "GamePlay" scene: the home screen and the level screen with its camera, level controller,
// level starters and in-level interface, wired as the scene data would wire them.

#include <string>
#include <vector>

#include "game/modes/level_info.hpp"

namespace engine {
class Scene;
}

void build_game_play_scene(engine::Scene& scene);

// The regular levels in the starters' editor order, with their resource paths.
std::vector<LevelPathAndNames> regular_level_paths();
