#pragma once
// The home screen's row of four chest slots, each with its chest and countdown text.

namespace engine {
class GameObject;
}
class ChestManager;

inline constexpr float chest_slots_height = 230;

// A strip of `chest_slots_height` along the lower edge of `home`, `bottom` above it.
ChestManager* build_chest_slots(engine::GameObject& home, float bottom);
