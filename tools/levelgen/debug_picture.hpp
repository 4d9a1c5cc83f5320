#pragma once
// A plan view of a level for checking density and hiding by eye: every shown sprite as a flat
// disc or rectangle in draw order, items in a bright colour per kind with their collider drawn
// in white, decor in muted tones and each area's pan boundary as a red frame. Saved as a PNG
// image; throws std::runtime_error when the file cannot be written.

#include <string>

#include "tools/levelgen/level_view.hpp"

namespace levelgen {

void save_debug_picture(const LevelView& level, const std::string& file, double pixels_per_unit = 8);

}  // namespace levelgen
