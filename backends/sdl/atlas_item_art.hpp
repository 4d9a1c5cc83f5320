#pragma once
// The baked vector item pictures, read on the atlas worker: for each picture its levels of
// detail, smallest (the catalogue's size) first. The colour emoji font stands in for a picture
// that has no baked files, and for all of them when the folder is missing.

#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backends/sdl/pixmap.hpp"

namespace engine::sdl {

// Any surface as straight-alpha RGBA; empty when it cannot be converted.
Pixmap pixmap_from_surface(SDL_Surface* surface);

using ItemArtLevels = std::unordered_map<std::string, std::vector<Pixmap>>;

// Reads the files of the pictures `wanted` accepts. Logs one line when the folder holds no
// pictures and one per file that does not load; the rest load either way.
ItemArtLevels load_item_art(const std::string& folder, const std::function<bool(std::string_view)>& wanted);

}  // namespace engine::sdl
