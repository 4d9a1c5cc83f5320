#pragma once
// The "GamePlay" scene: the home screen and the level screen with its camera, level controller,
// level starters and in-level interface, wired as the scene data would wire them.

namespace engine {
class Scene;
}

void build_game_play_scene(engine::Scene& scene);
