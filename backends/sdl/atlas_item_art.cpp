/*
 * Reads baked item pictures from a folder into per-picture lists of pixmaps, and converts SDL
 * surfaces for this and the font code. File names are parsed first, then sorted, and only wanted
 * pictures are decoded.
 */
#include "backends/sdl/atlas_item_art.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "backends/art/item_art_files.hpp"
#include "engine/core/log.hpp"

namespace engine::sdl {
namespace {

Pixmap load_png(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return {};
  Pixmap out = pixmap_from_surface(loaded);
  SDL_FreeSurface(loaded);
  return out;
}

}  // namespace

Pixmap pixmap_from_surface(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  Pixmap out(rgba->w, rgba->h);
  // Rows are copied singly because a surface's pitch may exceed its width times four.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.at(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return out;
}

ItemArtLevels load_item_art(const std::string& folder, const std::function<bool(std::string_view)>& wanted) {
  ItemArtLevels levels;
  std::vector<std::pair<art::ItemArtFile, std::filesystem::path>> files;
  std::error_code ec;
  // The error_code form makes a missing folder end the loop instead of throwing.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (auto parsed = art::parse_item_art_file_name(it->path().filename().string()))
      files.emplace_back(std::move(*parsed), it->path());
  if (files.empty()) {
    log::info("Vector item art not found in " + folder + ": items are drawn from the colour emoji font");
    return levels;
  }
  // Directory order is unspecified; sorting by width puts the smallest level at the front, where
  // build_atlas_pages expects it.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
    return a.first.picture != b.first.picture ? a.first.picture < b.first.picture
                                              : a.first.width < b.first.width;
  });
  for (const auto& [file, path] : files) {
    if (!wanted(file.picture)) continue;
    Pixmap pixels = load_png(path.string());
    if (pixels.empty()) {
      log::error("Item picture " + path.string() + " does not load (" + IMG_GetError() +
                 "): the font draws it");
      // Drops the smaller levels already loaded. Larger ones may still follow and start a new
      // list, whose front then fails build_atlas_pages' size check.
      levels.erase(file.picture);
      continue;
    }
    levels[file.picture].push_back(std::move(pixels));
  }
  return levels;
}

}  // namespace engine::sdl
