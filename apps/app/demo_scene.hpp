#pragma once
// A small scene that exercises the engine: sprites drifting under the camera and a counter.

namespace engine {
class Scene;
}

namespace findables {

void build_demo_scene(engine::Scene& scene);

}  // namespace findables
