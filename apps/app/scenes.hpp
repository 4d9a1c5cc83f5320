#pragma once
// The scenes this build can load, and the one a run starts in.

#include <string>

namespace engine {
class Engine;
}

namespace findables {

void register_scenes(engine::Engine& engine);
std::string first_scene_name();

}  // namespace findables
