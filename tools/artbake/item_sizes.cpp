/*
 * Finds for each emoji picture the greatest width in screen pixels at which a level draws it. Each
 * level file is parsed and read, its deepest zoom gives pixels per world unit, and its sprites and
 * animation frames then raise the entries of one map shared by all levels.
 */
#include "tools/artbake/item_sizes.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "backends/art/art_catalogue.hpp"

namespace artbake {
namespace {

// World units per picture pixel at scale 1.
constexpr double units_per_pixel = 0.01;

// A smaller orthographic size is a deeper zoom, so the smallest positive value among the file and
// its overrides wins. A file value of 5 with an override of 3 gives 3, and 0 means that neither
// gave one.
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

void note_widest_pictures(const levelgen::LevelView& level, const std::vector<ZoomOverride>& overrides,
                          std::map<std::string, double>& widest) {
  const double zoom = deepest_zoom(level, overrides);
  // Without a zoom there is no pixel scale to work with, so the level adds nothing.
  if (zoom <= 0) return;
  // A zoom of 5 shows 10 world units over 1920 pixels, or 192 pixels per unit. A picture 100 wide
  // at scale 2 then needs 2 * 100 * 0.01 * 192 = 384 pixels.
  const double pixels_per_unit = reference_screen_height / (2 * zoom);
  const auto note = [&](const std::string& name, const levelgen::Placement& world) {
    const auto* entry = engine::art::find(name);
    if (!entry || entry->emoji == 0) return;
    // A squashed or stretched picture needs the width at which its taller side is sharp.
    const double scale = std::max(std::abs(world.scale_x), std::abs(world.scale_y));
    double& best = widest[name];
    best = std::max(best, scale * entry->width * units_per_pixel * pixels_per_unit);
  };
  for (const auto& sprite : level.sprites) note(sprite.sprite, sprite.world);
  // An animated findable switches its sprite to each frame at the same place and size.
  for (const auto& item : level.items)
    for (const auto& frame : item.frames) note(frame, level.sprites[item.sprite].world);
}

std::map<std::string, double> widest_pictures(const std::vector<std::filesystem::path>& level_files,
                                              const std::vector<ZoomOverride>& overrides) {
  std::map<std::string, double> widest;
  for (const auto& file : level_files) {
    std::ifstream in(file, std::ios::binary);
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) throw std::runtime_error(file.string() + " is not JSON");
    note_widest_pictures(levelgen::read_level(doc), overrides, widest);
  }
  return widest;
}

}  // namespace artbake
