#pragma once
// The chest on the level-complete screen: its picture, name and a line on where it went.

namespace engine {
class GameObject;
}
class LevelCompleteManager;

// Lays the chest out in `prizes` (the complete screen's picture space) and draws it each time
// `complete` finishes a level.
void build_level_end_chest(engine::GameObject& prizes, LevelCompleteManager& complete);
