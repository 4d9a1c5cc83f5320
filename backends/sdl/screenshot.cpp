#include "backends/sdl/screenshot.hpp"

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <system_error>

namespace engine::sdl {

std::string save_png(SDL_Renderer* renderer, const std::string& file) {
  if (file.empty()) return "screenshot needs a file name";
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0)
    return std::string("no picture to save: ") + SDL_GetError();
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer)) SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return std::string("no memory for the screenshot: ") + SDL_GetError();
  std::string error;
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
    error = std::string("the picture could not be read back: ") + SDL_GetError();
  } else {
    // The picture is opaque: what the blending left in alpha is not part of it.
    auto* px = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[y * surface->pitch + x * 4 + 3] = 255;
    const std::filesystem::path path(file);
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (IMG_SavePNG(surface, file.c_str()) != 0) error = "cannot write " + file + ": " + IMG_GetError();
  }
  SDL_FreeSurface(surface);
  return error;
}

}  // namespace engine::sdl
