#pragma once
// How the baked item pictures are named on disk: "<picture>@<width>.png", one file per level of
// detail, the smallest at the catalogue's own size. The art baker writes them and the desktop
// atlas reads them, so both sides agree through this one place.

#include <optional>
#include <string>
#include <string_view>

namespace engine::art {

struct ItemArtFile {
  std::string picture;
  int width = 0;
};

std::string item_art_file_name(std::string_view picture, int width);
// Nothing for a name that is not one of ours.
std::optional<ItemArtFile> parse_item_art_file_name(std::string_view file_name);

}  // namespace engine::art
