#pragma once
// The home screen's timed systems: the missions' day check, a strip of round buttons above the
// tab bar (daily missions, the spin wheel, the daily-reward calendar) and their panels, the
// reward panel that pays their prizes, and the level screen's wheel button and first-spin hint.

namespace engine {
class GameObject;
}
class UIManagerTrove;

// `home` is the home panel (its level list makes room for the strip), `bar` the screen's
// interface on the canvas the panels open over, `managers` the object the controllers live on.
void build_timed_systems(engine::GameObject& home, UIManagerTrove& bar, engine::GameObject& managers);
