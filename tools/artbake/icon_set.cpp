/*
 * Turns a code point into a whole SVG document using three maps filled once by load. A lookup goes
 * from the hex code to an icon name, follows aliases until an icon is found, then wraps the icon's
 * body in an svg element with its own view box. Loading skips single malformed entries and throws
 * only when a document is unusable or yields no icons.
 */
#include "tools/artbake/icon_set.hpp"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace artbake {
namespace {

nlohmann::json read_json(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw IconSetError("cannot open " + file.string());
  // The icon document is one flat table of strings; the library's own depth limit is ample for it.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  // Parsing runs with exceptions off, so a syntax error comes back as a discarded value and leaves
  // here as an IconSetError that names the file.
  if (doc.is_discarded() || !doc.is_object()) throw IconSetError(file.string() + " is not a JSON object");
  return doc;
}

double number_or(const nlohmann::json& object, const char* key, double fallback) {
  const auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<double>() : fallback;
}

}  // namespace

IconSet IconSet::load(const std::filesystem::path& folder) {
  const nlohmann::json icons = read_json(folder / "icons.json");
  const nlohmann::json chars = read_json(folder / "chars.json");
  IconSet set;
  // The document's own size is the default for icons that give none, and 16 applies when the
  // document gives none either.
  const double width = number_or(icons, "width", 16), height = number_or(icons, "height", 16);
  if (const auto it = icons.find("icons"); it != icons.end() && it->is_object())
    for (const auto& [name, icon] : it->items()) {
      if (!icon.is_object() || !icon.contains("body") || !icon["body"].is_string()) continue;
      set.icons_[name] =
          Icon{icon["body"].get<std::string>(), number_or(icon, "left", 0), number_or(icon, "top", 0),
               number_or(icon, "width", width), number_or(icon, "height", height)};
    }
  if (const auto it = icons.find("aliases"); it != icons.end() && it->is_object())
    for (const auto& [name, alias] : it->items())
      if (alias.is_object() && alias.contains("parent") && alias["parent"].is_string())
        set.aliases_[name] = alias["parent"].get<std::string>();
  for (const auto& [code, name] : chars.items())
    if (name.is_string()) set.chars_[code] = name.get<std::string>();
  if (set.icons_.empty()) throw IconSetError((folder / "icons.json").string() + " holds no icons");
  return set;
}

// Makes four lookups, so an icon up to three aliases away is found. The pointer returned points
// into icons_ and holds only while that map keeps the entry.
const IconSet::Icon* IconSet::icon_named(const std::string& name) const {
  std::string at = name;
  // Aliases may chain; a short walk is enough and stops a loop in a damaged set.
  for (int step = 0; step < 4; ++step) {
    if (const auto it = icons_.find(at); it != icons_.end()) return &it->second;
    const auto alias = aliases_.find(at);
    if (alias == aliases_.end()) return nullptr;
    at = alias->second;
  }
  return nullptr;
}

std::optional<std::string> IconSet::svg_for(char32_t code) const {
  // For U+2764 the keys tried are "2764" and then "2764-fe0f". A key whose name leads to no icon
  // does not end the search.
  const std::string hex = fmt::format("{:x}", static_cast<std::uint32_t>(code));
  // Emoji that are text symbols by default are listed with their emoji-style selector.
  for (const std::string& key : {hex, hex + "-fe0f"}) {
    const auto it = chars_.find(key);
    if (it == chars_.end()) continue;
    if (const Icon* icon = icon_named(it->second))
      return fmt::format(
          R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
          R"(viewBox="{} {} {} {}">{}</svg>)",
          icon->left, icon->top, icon->width, icon->height, icon->body);
  }
  return std::nullopt;
}

}  // namespace artbake
