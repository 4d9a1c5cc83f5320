/*
 * Ties three scene names to their builder functions and names the scene a run starts in, whose
 * string must match one of the registered names.
 */
#include "game/scenes/scene_registry.hpp"

#include "engine/core/engine.hpp"
#include "game/scenes/game_play_scene.hpp"
#include "game/scenes/reward_scene.hpp"
#include "game/scenes/splash_scene.hpp"

void register_game_scenes(engine::Engine& engine) {
  engine.scenes().register_builder("GamePlay", build_game_play_scene);
  engine.scenes().register_builder("SplashScene", build_splash_scene);
  engine.scenes().register_builder("Reward Demo", build_reward_scene);
}

std::string first_game_scene() { return "SplashScene"; }
