#pragma once
// The first-level tutorial's interface in the "GamePlay" scene: the typed intro dialogue over
// everything, and the tutorial views inside the level screen's tutorial panel.

namespace engine {
class GameObject;
}
class UIManagerTrove;

// Builds the tutorial views into `ui.TutorialPanel` and the intro dialogue on top of the
// canvas; returns the dialogue object (the level controller's `typer`).
engine::GameObject* build_tutorial_views(UIManagerTrove& ui);
