#pragma once
// The home screen's timed systems: the day counters, and a strip of round buttons above the tab
// bar that open the daily missions (and the other timed screens as they come).

namespace engine {
class GameObject;
}

// `home` is the home panel (its level list makes room for the strip), `canvas` the screen's
// canvas the panels open over, `managers` the object the game's controllers live on.
void build_timed_systems(engine::GameObject& home, engine::GameObject& canvas, engine::GameObject& managers);
