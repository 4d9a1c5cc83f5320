// Every picture a shipped level draws is baked at least as wide as the deepest zoom draws it,
// up to the bake's cap: a decoy or landmark scaled up in the scene must not come out blocky.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "backends/art/art_catalogue.hpp"
#include "tests/tools/levelgen/content_paths.hpp"
#include "tools/artbake/bake.hpp"
#include "tools/artbake/item_sizes.hpp"
#include "tools/levelgen/level_view.hpp"

namespace artbake {
namespace {

namespace fs = std::filesystem;

// The build lets the tutorial level zoom deeper than its file says; the bake is told the same.
const std::vector<ZoomOverride> tutorial_zoom{{"Plush_Pals", 8}};

TEST(ShippedLevels, EveryPictureIsBakedAsWideAsTheDeepestZoomDrawsIt) {
  std::vector<std::pair<fs::path, levelgen::LevelView>> levels;
  std::map<std::string, double> widest;
  for (const auto& f : fs::directory_iterator(levelgen::testing::content_dir() / "levels")) {
    if (f.path().extension() != ".json") continue;
    levels.emplace_back(f.path(), levelgen::read_level(levelgen::testing::read_json(f.path())));
    note_widest_pictures(levels.back().second, tutorial_zoom, widest);
  }
  ASSERT_GE(levels.size(), 10u);
  int checked = 0;
  for (const auto& [file, level] : levels) {
    const auto* holder = level.component(level.root, "AreaHolder");
    ASSERT_NE(holder, nullptr) << file;
    double deepest = holder->value("minCamValue", 0.0);
    if (level.root.value("name", "") == tutorial_zoom[0].level) deepest = tutorial_zoom[0].deepest;
    const double pixels_per_unit = reference_screen_height / (2 * deepest);
    for (const auto& sprite : level.sprites) {
      const auto* entry = engine::art::find(sprite.sprite);
      if (!entry || entry->emoji == 0) continue;
      const double drawn_w = std::abs(sprite.world.scale_x) * entry->width * 0.01 * pixels_per_unit;
      const double drawn_h = std::abs(sprite.world.scale_y) * entry->height * 0.01 * pixels_per_unit;
      const double needed = std::max(drawn_w, drawn_h * entry->width / entry->height);
      const auto use = widest.find(sprite.sprite);
      const int baked = detail_widths(entry->width, use == widest.end() ? 0 : use->second).back();
      // Within the step a level is not worth making, or the cap.
      const double wanted = std::min<double>(largest_level_width, needed / 1.15);
      EXPECT_GE(baked, std::floor(wanted)) << file.filename() << " " << sprite.node << " " << sprite.sprite;
      ++checked;
    }
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace artbake
