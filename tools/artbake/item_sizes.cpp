#include "tools/artbake/item_sizes.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "backends/art/art_catalogue.hpp"
#include "tools/levelgen/level_view.hpp"

namespace artbake {
namespace {

// World units per picture pixel at scale 1.
constexpr double units_per_pixel = 0.01;

double deepest_zoom(const levelgen::LevelView& level, const std::vector<ZoomOverride>& overrides) {
  double deepest = 0;
  if (const auto* holder = level.component(level.root, "AreaHolder"))
    deepest = holder->value("minCamValue", 0.0);
  const std::string name = level.root.value("name", "");
  for (const auto& o : overrides)
    if (o.level == name && o.deepest > 0) deepest = deepest > 0 ? std::min(deepest, o.deepest) : o.deepest;
  return deepest;
}

}  // namespace

std::map<std::string, double> widest_item_pictures(const std::vector<std::filesystem::path>& level_files,
                                                   const std::vector<ZoomOverride>& overrides) {
  std::map<std::string, double> widest;
  for (const auto& file : level_files) {
    std::ifstream in(file, std::ios::binary);
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) throw std::runtime_error(file.string() + " is not JSON");
    const levelgen::LevelView level = levelgen::read_level(doc);
    const double zoom = deepest_zoom(level, overrides);
    if (zoom <= 0) continue;
    const double pixels_per_unit = reference_screen_height / (2 * zoom);
    for (const auto& item : level.items) {
      const levelgen::SpriteView& face = level.sprites[item.sprite];
      const double scale = std::abs(face.world.scale_x);
      std::vector<std::string> pictures = item.frames;
      pictures.push_back(face.sprite);
      for (const auto& name : pictures) {
        const auto* entry = engine::art::find(name);
        if (!entry || entry->emoji == 0) continue;
        const double px = scale * entry->width * units_per_pixel * pixels_per_unit;
        double& best = widest[name];
        best = std::max(best, px);
      }
    }
  }
  return widest;
}

}  // namespace artbake
