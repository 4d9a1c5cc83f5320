#include "backends/sdl/copy_cache.hpp"

#include <cmath>
#include <functional>

namespace engine::sdl {
namespace {

// Looks unused for this many frames are dropped.
constexpr std::uint64_t keep_copy_frames = 2;

void mix(std::size_t& h, std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }

}  // namespace

std::size_t CopyCache::Hash::operator()(const CopyLook& k) const {
  std::size_t h = std::hash<const void*>{}(k.texture);
  for (int v : {k.src.x, k.src.y, k.src.w, k.src.h, k.w, k.h, k.degrees_x10, k.flip})
    mix(h, static_cast<std::size_t>(v));
  return h;
}

SDL_Texture* CopyCache::find(SDL_Renderer* renderer, const CopyLook& look, int& canvas_w, int& canvas_h) {
  auto [it, added] = entries_.try_emplace(look);
  Entry& entry = it->second;
  const bool seen_lately = !added && entry.last_used + 1 >= frame_;
  entry.last_used = frame_;
  // The first time a look is asked for, it is only noted: a look that changes every frame (a
  // zoom, a spin) never pays for making a picture it will not use again.
  if (!entry.texture && (!seen_lately || !make(renderer, look, entry))) return nullptr;
  canvas_w = entry.canvas_w;
  canvas_h = entry.canvas_h;
  return entry.texture;
}

SDL_Texture* CopyCache::make(SDL_Renderer* renderer, const CopyLook& look, Entry& entry) {
  const double radians = look.degrees_x10 / 10.0 * 3.14159265358979323846 / 180.0;
  const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
  const int cw = static_cast<int>(std::ceil(look.w * c + look.h * s)) + 2;
  const int ch = static_cast<int>(std::ceil(look.w * s + look.h * c)) + 2;
  if (cw <= 0 || ch <= 0 || pixels_ + static_cast<std::int64_t>(cw) * ch > pixel_budget) return nullptr;
  SDL_Texture* made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, cw, ch);
  if (!made) return nullptr;

  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_BlendMode source_blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(look.texture, &source_blend);
  SDL_SetRenderTarget(renderer, made);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  // Copied as it is, alpha and all: blending onto the empty canvas would darken the edges.
  SDL_SetTextureBlendMode(look.texture, SDL_BLENDMODE_NONE);
  const SDL_FRect dst{(static_cast<float>(cw) - static_cast<float>(look.w)) / 2,
                      (static_cast<float>(ch) - static_cast<float>(look.h)) / 2, static_cast<float>(look.w),
                      static_cast<float>(look.h)};
  SDL_RenderCopyExF(renderer, look.texture, &look.src, &dst, look.degrees_x10 / 10.0, nullptr,
                    static_cast<SDL_RendererFlip>(look.flip));
  SDL_SetTextureBlendMode(look.texture, source_blend);
  SDL_SetRenderTarget(renderer, previous);
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);

  entry = {made, cw, ch, frame_};
  pixels_ += static_cast<std::int64_t>(cw) * ch;
  return made;
}

void CopyCache::end_frame() {
  std::erase_if(entries_, [this](auto& item) {
    if (item.second.last_used + keep_copy_frames >= frame_) return false;
    if (item.second.texture) {
      SDL_DestroyTexture(item.second.texture);
      pixels_ -= static_cast<std::int64_t>(item.second.canvas_w) * item.second.canvas_h;
    }
    return true;
  });
  ++frame_;
}

void CopyCache::release_textures() {
  for (auto& [look, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  entries_.clear();
  pixels_ = 0;
}

}  // namespace engine::sdl
