#pragma once
// How large each item picture can appear: its widest use as a findable in any level, at the
// deepest zoom that level allows, on the tallest screen the game is laid out for. Decor is left
// out on purpose: backdrop landmarks are drawn many times their size and are meant to look soft.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace artbake {

// The reference screen's height in pixels: the camera's orthographic size is half the world
// height it shows over this many pixels.
inline constexpr double reference_screen_height = 1920;

struct ZoomOverride {
  std::string level;   // a level name
  double deepest = 0;  // orthographic size it may reach below its file's minCamValue
};

// Picture name → the widest it is drawn, in screen pixels. Throws std::runtime_error for a level
// file that does not read as JSON.
std::map<std::string, double> widest_item_pictures(const std::vector<std::filesystem::path>& level_files,
                                                   const std::vector<ZoomOverride>& overrides);

}  // namespace artbake
