#include "apps/app/scenes.hpp"

#include "apps/app/demo_scene.hpp"
#include "engine/core/engine.hpp"

namespace findables {

void register_scenes(engine::Engine& engine) { engine.scenes().register_builder("Demo", build_demo_scene); }

std::string first_scene_name() { return "Demo"; }

}  // namespace findables
