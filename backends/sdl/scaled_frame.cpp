#include "backends/sdl/scaled_frame.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"

namespace engine::sdl {

SDL_Rect fit_inside(int picture_w, int picture_h, int area_w, int area_h) {
  if (picture_w <= 0 || picture_h <= 0 || area_w <= 0 || area_h <= 0)
    return {0, 0, std::max(0, area_w), std::max(0, area_h)};
  // Compared as whole products, so a picture of the area's own shape fills it exactly.
  const long long across = static_cast<long long>(area_w) * picture_h;
  const long long down = static_cast<long long>(area_h) * picture_w;
  int w = area_w, h = area_h;
  if (across > down)
    w = static_cast<int>(down / picture_h);  // the area is wider: bars left and right
  else if (down > across)
    h = static_cast<int>(across / picture_w);  // taller: bars above and below
  return {(area_w - w) / 2, (area_h - h) / 2, w, h};
}

SDL_Texture* ScaledFrame::target(SDL_Renderer* renderer, int w, int h, int window_w, int window_h) {
  if (w == window_w && h == window_h) {
    release();
    return nullptr;
  }
  if (texture_ && w == w_ && h == h_) return texture_;
  release();
  texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, std::max(1, w),
                               std::max(1, h));
  if (!texture_) {
    if (!failed_)
      log::error("No frame of " + std::to_string(w) + " x " + std::to_string(h) +
                 " could be made; the game draws at the window's size: " + SDL_GetError());
    failed_ = true;
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  // The frame covers its whole target with the background first: copied, not blended.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  w_ = w;
  h_ = h;
  return texture_;
}

void ScaledFrame::show(SDL_Renderer* renderer, const SDL_Rect& shown) {
  if (!texture_) return;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture_, nullptr, &shown);
}

void ScaledFrame::release() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  w_ = h_ = 0;
}

}  // namespace engine::sdl
