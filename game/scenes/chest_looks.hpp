#pragma once
// How each chest kind looks wherever it is drawn: one chest picture in the metal's shade, and
// its name. Kinds: 0 copper, 1 silver, 2 gold.

#include <array>

#include "engine/core/math.hpp"

namespace chest_looks {

inline constexpr const char* picture = "ui_chest";

inline const std::array<engine::Color, 3> tints{engine::Color::rgba8(222, 150, 110), engine::Color::rgba8(214, 222, 236),
                                                engine::Color::rgba8(255, 220, 90)};
inline constexpr std::array<const char*, 3> names{"Copper Chest", "Silver Chest", "Gold Chest"};
// A chest that could not be won: greyed, as if out of reach.
inline const engine::Color unavailable = engine::Color::rgba8(150, 150, 160, 200);

}  // namespace chest_looks
