#include "backends/sdl/music_cache.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "tools/sounds/recipes.hpp"

namespace engine::sdl {

namespace {

// Only the current build's loops are ever played; older renderings are just disk space.
void forget_other_versions(const std::filesystem::path& current) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(current.parent_path(), ec)) {
    const auto name = entry.path().filename().string();
    if (name.starts_with("findables-music") && entry.path() != current) std::filesystem::remove_all(entry.path(), ec);
  }
}

}  // namespace

std::filesystem::path rendered_music_folder() {
  std::error_code ec;
  // Loops rendered by another build of the synthesiser may sound different: each build has its own folder.
  const auto folder =
      std::filesystem::temp_directory_path(ec) / ("findables-music-" + std::string(tools::sounds::recipes_version()));
  if (!ec) forget_other_versions(folder);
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
