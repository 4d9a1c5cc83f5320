#pragma once
// The game's levels as the content folder lists them. level_catalogue.json gives each level's
// name, kind and card tint, in the order the starters number them (a level's base index is its
// place among the levels of its kind); each level's own file gives the name shown on its card and
// its picture. Read once per run, on first use.
//
// A missing or unreadable catalogue leaves the regular levels of the built-in level order; a level
// whose file is missing or has no level record keeps its place, shown by its name without a
// picture. Each such problem is logged once.

#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/modes/level_info.hpp"
#include "game/services/enum_names.hpp"

namespace engine {
class Engine;
}

enum class LevelKind { Regular, Challenge, Word };

template <>
struct EnumNames<LevelKind> {
  static constexpr auto last = LevelKind::Word;
  static constexpr std::array<std::string_view, 3> names{"Regular", "Challenge", "Word"};
};

struct CatalogueLevel {
  std::string name;
  LevelKind kind = LevelKind::Regular;
  std::string path;
  std::string displayName;
  std::string picture;
  engine::Color cardTint = engine::Color::white();
  // Challenge levels only: the mode ("Special" or "Hard"), the special countdown in seconds and
  // the words of the info panel.
  std::string challengeMode;
  float totalTime = 0;
  std::string description;
};

class LevelCatalogue {
 public:
  static constexpr const char* path = "level_catalogue.json";

  explicit LevelCatalogue(engine::Engine& engine);

  const std::vector<CatalogueLevel>& levels() const { return levels_; }
  std::vector<CatalogueLevel> of_kind(LevelKind kind) const;
  // The challenge levels of one mode ("Special" or "Hard"), in catalogue order.
  std::vector<CatalogueLevel> challenges(const std::string& mode) const;
  // The starters' path list for the levels of one kind.
  std::vector<LevelPathAndNames> paths(LevelKind kind) const;

 private:
  std::vector<CatalogueLevel> levels_;
};
