#include "backends/art/item_art_files.hpp"

#include <charconv>

namespace engine::art {

std::string item_art_file_name(std::string_view picture, int width) {
  return std::string(picture) + "@" + std::to_string(width) + ".png";
}

std::optional<ItemArtFile> parse_item_art_file_name(std::string_view file_name) {
  constexpr std::string_view suffix = ".png";
  if (file_name.size() <= suffix.size() || !file_name.ends_with(suffix)) return std::nullopt;
  file_name.remove_suffix(suffix.size());
  // The last @ is taken, so a picture name may itself contain one.
  const auto at = file_name.rfind('@');
  if (at == std::string_view::npos || at == 0) return std::nullopt;
  const std::string_view digits = file_name.substr(at + 1);
  int width = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), width);
  // The end check refuses trailing text such as 136x. An empty or too large number sets ec, and
  // zero or a negative width is refused last.
  if (ec != std::errc() || end != digits.data() + digits.size() || width <= 0) return std::nullopt;
  return ItemArtFile{std::string(file_name.substr(0, at)), width};
}

}  // namespace engine::art
