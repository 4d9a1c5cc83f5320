#pragma once
// How each chest kind looks wherever it is drawn: its own picture, closed and open, and its name.
// Kinds: 0 copper, 1 silver, 2 gold.

#include <array>

#include "engine/core/math.hpp"

namespace chest_looks {

inline constexpr std::array<const char*, 3> pictures{"ui_chest", "ui_chest_silver", "ui_chest_gold"};
inline constexpr std::array<const char*, 3> open_pictures{"ui_chest_open", "ui_chest_silver_open", "ui_chest_gold_open"};
inline constexpr std::array<const char*, 3> names{"Copper Chest", "Silver Chest", "Gold Chest"};
// A chest that could not be won: greyed, as if out of reach.
inline const engine::Color unavailable = engine::Color::rgba8(150, 150, 160, 200);

}  // namespace chest_looks
