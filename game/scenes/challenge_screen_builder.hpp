#pragma once
// The challenge screen: a special and a hard tab, each a grid of level buttons in their locked
// and unlocked colours. Whatever hosts it (the home screen's challenge tab) shows and hides the
// returned object through its `ChallengeScreen`; it is built hidden. The buttons start the levels
// of the mode's starter, which the scene connects to them.

namespace engine {
class GameObject;
}

engine::GameObject* build_challenge_screen(engine::GameObject& parent);
