// The hiding check finds items left on open ground, and the generator nests every item it lays
// out so that none is.

#include "tools/levelgen/hiding_checks.hpp"

#include <gtest/gtest.h>

#include "tools/levelgen/generator.hpp"
#include "tools/levelgen/level_view.hpp"

namespace levelgen {
namespace {

using nlohmann::json;

// Sparse decor: on its own it would leave most items standing free.
const json& sparse_level() {
  // Parsed and generated once, on first use, then shared; tests that change it work on a copy.
  // Area 0 gets 3 + 2 = 5 items and area 1 gets 1 + 1 = 2, so the thresholds 4 and 7 can be met.
  static const json level = json::parse(generate_level(parse_theme(json::parse(R"({
    "level": "Hide_Level", "displayName": "Hide", "picture": "emoji_teddy", "seed": 4,
    "width": 40, "areaHeights": [46, 20], "thresholds": [4, 7],
    "items": [{"name": "teddy", "friendly": "Teddy Bear", "sprite": "emoji_teddy", "counts": [3, 1]},
              {"name": "fish", "friendly": "Fish", "sprite": "emoji_fish", "counts": [2, 1]}],
    "decor": {"sprites": ["emoji_heart"], "density": 0.2, "hiding": 0},
    "backdrop": {"bands": [[1, 1, 1], [0, 0, 0]]}})"),
                                                                   "hide")));
  return level;
}

// Area a is child 1 + a, as child 0 of the root is not an area. The result refers into the level
// passed in, so assigning to it changes that level.
json& decor_of_area(json& level, int a) {
  for (auto& node : level["children"][static_cast<std::size_t>(1 + a)]["children"])
    if (node["name"] == "Decor") return node;
  throw std::runtime_error("no decor");
}

TEST(HidingChecks, EveryGeneratedItemHidesEvenWithSparseDecor) {
  const LevelView view = read_level(sparse_level());
  EXPECT_TRUE(check_hiding(view).empty()) << check_hiding(view).front();
  for (std::size_t i = 0; i < view.items.size(); ++i) {
    const Hiding h = item_hiding(view, i);
    EXPECT_GE(h.clutter, min_clutter_checked) << view.items[i].id;
  }
}

TEST(HidingChecks, ItemsOnBareGroundAreNamedWithTheirFigures) {
  json bare = sparse_level();
  // Only the decor goes; the items keep their places, so the hiding figures of area 0 drop while
  // area 1 still passes.
  decor_of_area(bare, 0)["children"] = json::array();
  const LevelView view = read_level(bare);
  const auto problems = check_hiding(view);
  int in_area_0 = 0;
  for (const auto& item : view.items) in_area_0 += item.area == 0;
  // Fatal on a mismatch, so front() below is not called on an empty list.
  ASSERT_EQ(problems.size(), static_cast<std::size_t>(in_area_0)) << "only area 0 lost its decor";
  EXPECT_NE(problems.front().find("stands in plain sight (clutter 0.00, overlap 0.00)"), std::string::npos)
      << problems.front();
  const HidingSummary summary = summarise_hiding(view);
  EXPECT_EQ(summary.in_plain_sight, in_area_0);
  EXPECT_EQ(summary.least_clutter, 0);
}

// Full clutter needs no overlap. From half of it upwards, enough overlap makes up the rest; below
// half, even an overlap of 1 does not help.
TEST(HidingChecks, OverlapMakesUpForHalfTheClutter) {
  struct Case {
    Hiding h;
    bool hides;
  } cases[] = {
      {{min_clutter_checked, 0}, true},
      {{min_clutter_checked - 0.01, 0.9}, true},
      {{min_clutter_checked / 2, min_overlap_checked}, true},
      {{min_clutter_checked / 2 - 0.01, 1}, false},
      {{min_clutter_checked / 2, min_overlap_checked - 0.01}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(hides_well(c.h), c.hides) << c.h.clutter << " " << c.h.overlap;
}

}  // namespace
}  // namespace levelgen
