#include "backends/sdl/music_cache.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "tools/sounds/recipes.hpp"

namespace engine::sdl {

std::filesystem::path rendered_music_folder() {
  std::error_code ec;
  const auto folder = std::filesystem::temp_directory_path(ec) / "findables-music";
  if (!ec) std::filesystem::create_directories(folder, ec);
  if (ec) {
    log::warning("No folder for the music loops: the game plays without music");
    return {};
  }
  for (const auto& recipe : tools::sounds::recipes()) {
    if (!recipe.music) continue;
    const auto file = folder / (std::string(recipe.name) + ".wav");
    if (std::filesystem::exists(file, ec)) continue;
    // Written under a temporary name first, so a start cut short never leaves half a loop behind.
    const auto partial = folder / (std::string(recipe.name) + ".partial");
    if (!tools::sounds::write_wav(partial.string(), recipe.render())) {
      log::warning("Music " + std::string(recipe.name) + " could not be written");
      continue;
    }
    std::filesystem::rename(partial, file, ec);
  }
  return folder;
}

}  // namespace engine::sdl
