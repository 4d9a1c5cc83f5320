/*
 * Forwards scene registration and the choice of the first scene to the game's registry.
 */
#include "apps/app/scenes.hpp"

#include "engine/core/engine.hpp"
#include "game/scenes/scene_registry.hpp"

namespace findables {

void register_scenes(engine::Engine& engine) { register_game_scenes(engine); }

std::string first_scene_name() { return first_game_scene(); }

}  // namespace findables
