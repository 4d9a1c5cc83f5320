#pragma once
// The scene "Reward Demo", loaded over the game to open one chest.

namespace engine {
class Scene;
}

void build_reward_scene(engine::Scene& scene);
