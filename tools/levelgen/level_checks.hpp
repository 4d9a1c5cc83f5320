#pragma once
// What every level file must satisfy for the game to play it: areas, thresholds and links that
// the level controller relies on, pictures that exist, pan boundaries that hold the camera's
// widest view and the area's items, and items that can be seen and tapped.

#include <string>
#include <vector>

#include "tools/levelgen/level_view.hpp"

namespace levelgen {

// Share of an item's picture, and of its collider, that nothing drawn above it covers; items
// count as hidden when less than these shows.
inline constexpr double min_visible_share_checked = 0.4;
inline constexpr double min_tappable_share_checked = 0.25;

// One line per fault, naming the node or field; empty when the level is sound.
std::vector<std::string> check_level(const LevelView& level);

// Shares of an item left free by what lies in front of it.
double tappable_share(const LevelView& level, std::size_t item);
double visible_share(const LevelView& level, std::size_t item);

}  // namespace levelgen
