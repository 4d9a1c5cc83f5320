#pragma once
// How large each emoji picture can appear: its widest use anywhere in any level (findable, decoy,
// cloud or backdrop landmark), at the deepest zoom that level allows, on the tallest screen the
// game is laid out for. The bake caps what it makes of this (see bake.hpp).

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/levelgen/level_view.hpp"

namespace artbake {

// The reference screen's height in pixels: the camera's orthographic size is half the world
// height it shows over this many pixels.
inline constexpr double reference_screen_height = 1920;

struct ZoomOverride {
  std::string level;   // a level name
  double deepest = 0;  // orthographic size it may reach below its file's minCamValue
};

// Picture name → the widest it is drawn, in screen pixels, given as the width of the picture
// whose drawn width and height both fit it. Throws std::runtime_error for a level file that does
// not read as JSON.
std::map<std::string, double> widest_pictures(const std::vector<std::filesystem::path>& level_files,
                                              const std::vector<ZoomOverride>& overrides);
// The same for one level read back, widening what `widest` already holds.
void note_widest_pictures(const levelgen::LevelView& level, const std::vector<ZoomOverride>& overrides,
                          std::map<std::string, double>& widest);

}  // namespace artbake
