#pragma once
// The home screen of the "GamePlay" scene: the currency header and the list of regular levels.

namespace engine {
class GameObject;
}
class LevelSelectionScript;

// Builds the header and the level list into the home panel, one card per regular level in the
// starters' editor order; the list reorders itself when it is created.
LevelSelectionScript* build_home_screen(engine::GameObject& home);
