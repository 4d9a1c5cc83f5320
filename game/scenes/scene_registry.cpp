#include "game/scenes/scene_registry.hpp"

#include "engine/core/engine.hpp"
#include "game/scenes/game_play_scene.hpp"

void register_game_scenes(engine::Engine& engine) {
  engine.scenes().register_builder("GamePlay", build_game_play_scene);
}

std::string first_game_scene() { return "GamePlay"; }
