/*
 * Starts SDL_ttf on first use and remembers the outcome, so a failure is logged once and not
 * retried.
 */
#include "backends/sdl/fonts.hpp"

#include <SDL2/SDL_ttf.h>

#include "engine/core/log.hpp"

namespace engine::sdl {

std::mutex& ttf_mutex() {
  static std::mutex m;
  return m;
}

bool ensure_ttf() {
  // This mutex is not recursive: callers must not already hold it.
  std::lock_guard lock(ttf_mutex());
  static const bool ok = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    log::error(std::string("Text rendering is off: SDL_ttf failed to start: ") + TTF_GetError());
    return false;
  }();
  return ok;
}

}  // namespace engine::sdl
