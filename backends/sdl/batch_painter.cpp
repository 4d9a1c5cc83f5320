#include "backends/sdl/batch_painter.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
BatchPainter::BatchPainter(SDL_Renderer* renderer, bool triangles_only, CopyCache* cache)
    : renderer_(renderer), cache_(cache) {
  SDL_RendererInfo info{};
  copies_ = !triangles_only && SDL_GetRendererInfo(renderer, &info) == 0 &&
            (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void BatchPainter::paint(const GeometryBatch& batch) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  frame_pixels_ = static_cast<std::int64_t>(w) * h;
  for (const DrawCommand& c : batch.commands()) {
    switch (c.kind) {
      case DrawCommand::Kind::Clip:
        set_clip(c.clipped ? std::optional<SDL_Rect>(c.clip) : std::nullopt);
        break;
      case DrawCommand::Kind::Quad:
        if (!copies_ || !copy_quad(c.texture, c.corners, c.uv, c.color)) add_triangles(c);
        break;
      case DrawCommand::Kind::Fan: add_fan(batch, c); break;
    }
  }
  set_clip(std::nullopt);
  flush();
}

SDL_Point BatchPainter::texture_size(SDL_Texture* texture) {
  if (texture != sized_) {
    sized_ = texture;
    SDL_QueryTexture(texture, nullptr, nullptr, &size_.x, &size_.y);
  }
  return size_;
}

bool BatchPainter::copy_quad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& c, const UvRect& uv,
                             SDL_Color color) {
  // Corners: bottom-left, bottom-right, top-right, top-left of the picture, in raster pixels.
  const float ux = c[1].x - c[0].x, uy = c[1].y - c[0].y;  // along the picture's width
  const float vx = c[3].x - c[0].x, vy = c[3].y - c[0].y;  // up the picture's height
  const float w = std::sqrt(ux * ux + uy * uy), h = std::sqrt(vx * vx + vy * vy);
  if (w < 0.5f || h < 0.5f) return true;                          // nothing to see
  if (std::abs(ux * vx + uy * vy) > 0.01f * w * h) return false;  // sheared: not a rectangle
  // Mirrored when "up" is not a quarter turn anticlockwise (on screen) from "across".
  const bool mirrored = ux * vy - uy * vx > 0;
  // SDL mirrors the picture before turning it, so a mirrored picture's own x runs against `u`.
  const double degrees =
      (mirrored ? std::atan2(-uy, -ux) : std::atan2(uy, ux)) * 180.0 / 3.14159265358979323846;
  const SDL_FPoint centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};

  flush();
  if (!texture) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    if (std::abs(uy) > 0.01f * w) return false;  // a turned flat fill needs triangles
    SDL_RenderFillRectF(renderer_, &dst);
    return true;
  }
  const SDL_Point size = texture_size(texture);
  const float u0 = std::min(uv.u0, uv.u1), u1 = std::max(uv.u0, uv.u1);
  const float v0 = std::min(uv.v0, uv.v1), v1 = std::max(uv.v0, uv.v1);
  const SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(size.x))),
                     static_cast<int>(std::lround(v0 * static_cast<float>(size.y))),
                     std::max(1, static_cast<int>(std::lround((u1 - u0) * static_cast<float>(size.x)))),
                     std::max(1, static_cast<int>(std::lround((v1 - v0) * static_cast<float>(size.y))))};
  int flip = SDL_FLIP_NONE;
  if ((uv.u1 < uv.u0) != mirrored) flip |= SDL_FLIP_HORIZONTAL;
  if (uv.v1 < uv.v0) flip |= SDL_FLIP_VERTICAL;
  const bool upright = std::abs(uy) <= 0.01f * w && flip == SDL_FLIP_NONE && ux > 0;
  const int iw = static_cast<int>(std::lround(w)), ih = static_cast<int>(std::lround(h));
  // Kept looks are made on their own render target, which would drop a clip. A picture larger
  // than the frame (a band stretched across the scene) is mostly off it: kept, it would cost
  // megabytes for every size it shows at, drawn directly only its visible part.
  const bool keepable = static_cast<std::int64_t>(iw) * ih <= frame_pixels_;
  if (cache_ && !clip_ && keepable && !(upright && iw == src.w && ih == src.h) &&
      copy_kept({texture, src, iw, ih, static_cast<int>(std::lround(degrees * 10)), flip}, centre, color))
    return true;
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  if (upright) {
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
  } else {
    // The software renderer's smoothed rotation costs nearly twice its plain one; on that
    // renderer speed matters more than the last bit of edge quality.
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &mode);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureScaleMode(texture, mode);
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  ++draw_calls_;
  return true;
}

bool BatchPainter::copy_kept(const CopyLook& look, SDL_FPoint centre, SDL_Color color) {
  const KeptCopy kept = cache_->find(renderer_, look);
  if (!kept.texture) return false;
  SDL_SetTextureColorMod(kept.texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(kept.texture, color.a);
  // On whole pixels: the software renderer then takes its plain blitters, and a stretched stand-in
  // (a zoom in progress) its plain scaling one.
  const SDL_Rect at{static_cast<int>(std::lround(centre.x - kept.canvas_w / 2)),
                    static_cast<int>(std::lround(centre.y - kept.canvas_h / 2)),
                    static_cast<int>(std::lround(kept.canvas_w)),
                    static_cast<int>(std::lround(kept.canvas_h))};
  SDL_RenderCopy(renderer_, kept.texture, nullptr, &at);
  ++draw_calls_;
  return true;
}

void BatchPainter::set_clip(std::optional<SDL_Rect> clip) {
  if (same_clip(clip, clip_)) return;
  flush();
  clip_ = clip;
  if (clip_)
    SDL_RenderSetClipRect(renderer_, &*clip_);
  else
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void BatchPainter::use(SDL_Texture* texture) {
  if (texture == texture_) return;
  flush();
  texture_ = texture;
}

void BatchPainter::add_triangles(const DrawCommand& quad) {
  use(quad.texture);
  const int base = static_cast<int>(vertices_.size());
  const SDL_FPoint uvs[4] = {quad.uv.at(0, 0), quad.uv.at(1, 0), quad.uv.at(1, 1), quad.uv.at(0, 1)};
  for (int i = 0; i < 4; ++i) vertices_.push_back({quad.corners[i], quad.color, uvs[i]});
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void BatchPainter::add_fan(const GeometryBatch& batch, const DrawCommand& fan) {
  use(fan.texture);
  const int base = static_cast<int>(vertices_.size());
  for (std::uint32_t i = 0; i < fan.count; ++i)
    vertices_.push_back({batch.fan_points()[fan.first + i], fan.color, batch.fan_uvs()[fan.first + i]});
  for (int i = 1; i + 1 < static_cast<int>(fan.count); ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
  }
}

void BatchPainter::flush() {
  if (indices_.empty()) return;
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  ++draw_calls_;
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine::sdl
