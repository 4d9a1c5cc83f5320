#include "tools/artbake/bake.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "backends/art/art_catalogue.hpp"
#include "backends/art/item_art_files.hpp"

namespace artbake {
namespace {

// A level this close to the next smaller one adds memory and no sharpness.
constexpr double worthwhile_step = 1.15;

// The square vector picture centred on a canvas of the catalogue's proportions, as the colour
// font's glyph box is, so a baked picture and a font glyph cover the same world size.
SDL_Surface* rasterise(const std::string& svg, int width, int height) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* square = source ? IMG_LoadSizedSVG_RW(source, height, height) : nullptr;
  if (source) SDL_RWclose(source);
  if (!square) return nullptr;
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (canvas) {
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
    SDL_SetSurfaceBlendMode(square, SDL_BLENDMODE_NONE);
    SDL_Rect at{(width - square->w) / 2, (height - square->h) / 2, square->w, square->h};
    SDL_BlitSurface(square, nullptr, canvas, &at);
  }
  SDL_FreeSurface(square);
  return canvas;
}

}  // namespace

std::vector<int> detail_widths(int base, double widest) {
  std::vector<int> widths{base};
  const int top = std::min(largest_level_width, static_cast<int>(std::ceil(widest)));
  if (top < base * worthwhile_step) return widths;
  // Even steps, none over a doubling, keep every drawn size within a factor of two of a level.
  const double ratio = double(top) / base;
  const int steps = std::max(1, static_cast<int>(std::ceil(std::log2(ratio) - 1e-9)));
  for (int i = 1; i < steps; ++i)
    widths.push_back(static_cast<int>(std::lround(base * std::pow(ratio, double(i) / steps))));
  widths.push_back(top);
  return widths;
}

BakeReport bake_item_art(const IconSet& icons, const std::map<std::string, double>& widest,
                         const std::filesystem::path& out) {
  std::filesystem::create_directories(out);
  BakeReport report;
  std::set<std::string> made;
  for (const auto& entry : engine::art::emoji_entries()) {
    const auto svg = icons.svg_for(entry.emoji);
    if (!svg) {
      report.missing.emplace_back(entry.name);
      continue;
    }
    const auto use = widest.find(std::string(entry.name));
    for (int width : detail_widths(entry.width, use == widest.end() ? 0 : use->second)) {
      const int height = static_cast<int>(std::lround(double(width) * entry.height / entry.width));
      const std::string name = engine::art::item_art_file_name(entry.name, width);
      SDL_Surface* picture = rasterise(*svg, width, height);
      if (!picture)
        throw std::runtime_error(std::string(entry.name) + " did not rasterise: " + IMG_GetError());
      const std::string file = (out / name).string();
      const bool saved = IMG_SavePNG(picture, file.c_str()) == 0;
      SDL_FreeSurface(picture);
      if (!saved) throw std::runtime_error("cannot write " + file + ": " + IMG_GetError());
      made.insert(name);
      ++report.files;
    }
  }
  for (const auto& old : std::filesystem::directory_iterator(out)) {
    const std::string name = old.path().filename().string();
    if (engine::art::parse_item_art_file_name(name) && !made.count(name)) std::filesystem::remove(old.path());
  }
  return report;
}

}  // namespace artbake
