#pragma once
// Rasterises the vector emoji into the item picture files the desktop atlas loads: every emoji
// of the catalogue at its catalogue size, and the pictures that serve as items also at the size
// the deepest zoom draws them, with levels between at most a doubling apart, so that a picture
// is never drawn much smaller or larger than one of its levels.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/artbake/icon_set.hpp"

namespace artbake {

// The largest level of detail. Decoys and landmarks reach about 1000 pixels at the deepest
// zoom; 512 keeps those within a doubling of their picture, which linear filtering draws smooth,
// at about 110 MB of atlas for the whole set, where 1024 would take about 210 MB.
inline constexpr int largest_level_width = 512;

// Widths to bake for a picture of catalogue width `base`, drawn up to `widest` pixels wide.
std::vector<int> detail_widths(int base, double widest);

struct BakeReport {
  int files = 0;
  std::vector<std::string> missing;  // emoji the icon set lacks: the colour font draws them
};

// Writes into `out` (made if needed) and removes picture files of ours that are no longer made.
// Throws std::runtime_error when a file cannot be written.
BakeReport bake_item_art(const IconSet& icons, const std::map<std::string, double>& widest,
                         const std::filesystem::path& out);

}  // namespace artbake
