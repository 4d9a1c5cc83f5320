// Writes the game's sound cues as 16-bit mono WAV files:
//   make_sounds OUTPUT_DIR [--music]
// The music loops are long, so the game renders them when it starts; --music writes them too,
// for listening.

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/sounds/recipes.hpp"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_sounds OUTPUT_DIR [--music]\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const bool music = argc > 2 && std::string(argv[2]) == "--music";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  int failures = 0;
  for (const auto& recipe : tools::sounds::recipes()) {
    if (recipe.music && !music) continue;
    const auto path = dir / (std::string(recipe.name) + ".wav");
    const auto buffer = recipe.render();
    if (!tools::sounds::write_wav(path.string(), buffer)) {
      std::fprintf(stderr, "could not write %s\n", path.string().c_str());
      ++failures;
      continue;
    }
    std::printf("%-16s %6.2f s\n", std::string(recipe.name).c_str(), buffer.seconds());
  }
  return failures == 0 ? 0 : 1;
}
