#pragma once
// Every sound of the game as a recipe: the short cues (written to WAV files by make_sounds and
// kept with the content) and the music loops (long, so rendered when the game starts).

#include <span>
#include <string_view>

#include "tools/sounds/synth.hpp"

namespace tools::sounds {

struct Recipe {
  std::string_view name;  // the clip name the game plays
  Buffer (*render)();
  bool music = false;  // loops: rendered at start instead of shipped
};

std::span<const Recipe> recipes();
const Recipe* find_recipe(std::string_view name);
// Changes whenever the synthesiser or any recipe changes, so anything rendered from them can be cached under it.
std::string_view recipes_version();

}  // namespace tools::sounds
