#include "backends/sdl/screenshot.hpp"

#include <SDL2/SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace engine::sdl {
namespace {

// The encoder writes into memory, so that every error of the real write, the last one included,
// is seen: written through a buffered file, a full disk surfaced only when the file was closed,
// where nobody looked, leaving a cut-off picture behind a success.
std::size_t append_to_buffer(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  auto* bytes = static_cast<std::string*>(stream->hidden.unknown.data1);
  bytes->append(static_cast<const char*>(data), size * count);
  return count;
}

std::string encode_png(SDL_Surface* surface, std::string& png) {
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return std::string("no memory for the screenshot: ") + SDL_GetError();
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &png;
  stream->write = append_to_buffer;
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return IMG_SavePNG_RW(surface, stream, /*freedst=*/1) == 0 ? std::string() : IMG_GetError();
}

std::string write_file(const std::string& file, const std::string& bytes) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return std::strerror(errno);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  int error = written ? 0 : errno;
  if (std::fclose(out) != 0 && error == 0) error = errno;
  if (written && error == 0) return {};
  // No cut-off picture is left to pass for a screenshot.
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) std::filesystem::remove(file, ec);
  return std::strerror(error ? error : EIO);
}

}  // namespace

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
    std::string png;
    if (std::string problem = encode_png(surface, png); !problem.empty()) {
      error = "cannot encode the screenshot: " + problem;
    } else if (problem = write_file(file, png); !problem.empty()) {
      error = "cannot write " + file + ": " + problem;
    }
  }
  SDL_FreeSurface(surface);
  return error;
}

}  // namespace engine::sdl
