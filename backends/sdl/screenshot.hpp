#pragma once
// Writes what the renderer's current target holds as a PNG file.

#include <SDL2/SDL.h>

#include <string>

namespace engine::sdl {

// Empty on success, else what went wrong.
std::string save_png(SDL_Renderer* renderer, const std::string& file);

}  // namespace engine::sdl
