#pragma once
// How well each item hides: an item standing alone on bare ground is found at a glance, which
// is not a search. Measured on the written level, from what surrounds the item's picture:
// - clutter: the share of a ring around the item covered by decor pictures, so that the eye
//   meets other shapes wherever it looks near the item;
// - overlap: the share of the item's own picture that decor touches, in front or behind, so that
//   its outline does not stand free.
// Contrast with the surroundings lives in the pictures' own colours, which the generator does
// not see; busy, overlapping surroundings are what hides an emoji among emoji.
// An item hides well enough when its clutter reaches the bar, or when it is half as cluttered
// but overlapped enough to break its outline.

#include <string>
#include <vector>

#include "tools/levelgen/level_view.hpp"

namespace levelgen {

struct Hiding {
  double clutter = 0, overlap = 0;
};

inline constexpr double min_clutter_checked = 0.55;
inline constexpr double min_overlap_checked = 0.35;
// The ring measured around an item, in radii of its picture.
inline constexpr double clutter_ring_radii = 2.5;

// Clutter of an item whose picture is `face`, among decor pictures `decor`, over the part of its
// ring inside `seen` (the pan boundary: beyond it the player never looks); the generator nests
// items with it and the check measures with it.
double clutter_share(const Shape& face, const std::vector<Shape>& decor, const Box& seen);

// Tutorial items are meant to be found at once and are not measured.
Hiding item_hiding(const LevelView& level, std::size_t item);
bool hides_well(const Hiding& h);

// One line per item in plain sight, naming it and its figures; empty when all hide.
std::vector<std::string> check_hiding(const LevelView& level);

struct HidingSummary {
  double mean_clutter = 0, mean_overlap = 0, least_clutter = 1;
  int in_plain_sight = 0, items = 0;
};
HidingSummary summarise_hiding(const LevelView& level);
// One line of the summary's figures, for the generator's report.
std::string hiding_report(const std::string& level_name, const LevelView& level);

}  // namespace levelgen
