#pragma once
// The game's scenes, registered with the engine, and the one a run starts in.

#include <string>

namespace engine {
class Engine;
}

void register_game_scenes(engine::Engine& engine);
std::string first_game_scene();
