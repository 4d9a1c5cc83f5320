#pragma once
// A set of vector icons in the Iconify JSON form (one document of SVG bodies, with a separate
// table from Unicode code points to icon names): the source of the item pictures.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace artbake {

struct IconSetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class IconSet {
 public:
  // `folder` holds icons.json and chars.json; throws IconSetError when either cannot be read.
  static IconSet load(const std::filesystem::path& folder);

  // A whole SVG document of the emoji for `code`, or nothing when the set lacks it.
  std::optional<std::string> svg_for(char32_t code) const;

 private:
  struct Icon {
    std::string body;
    double left = 0, top = 0, width = 16, height = 16;
  };
  const Icon* icon_named(const std::string& name) const;

  std::unordered_map<std::string, Icon> icons_;
  std::unordered_map<std::string, std::string> aliases_;  // alias → parent icon
  std::unordered_map<std::string, std::string> chars_;    // lower-case hex code point → icon
};

}  // namespace artbake
