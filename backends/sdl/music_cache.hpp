#pragma once
// The music loops are too long to ship as sound files, so the desktop renders them from their
// recipes the first time it starts and keeps them in a cache folder for later starts.

#include <filesystem>

namespace engine::sdl {

// Renders any loop the cache lacks; returns the folder, or an empty path when it cannot be written
// (the game then plays without music).
std::filesystem::path rendered_music_folder();

}  // namespace engine::sdl
