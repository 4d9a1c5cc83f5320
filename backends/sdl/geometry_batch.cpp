#include "backends/sdl/geometry_batch.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

bool same(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

}  // namespace

SDL_Color to_sdl_color(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

void GeometryBatch::set_clip(std::optional<SDL_Rect> clip) {
  if (same(clip, clip_)) return;
  flush();
  clip_ = clip;
  if (clip_)
    SDL_RenderSetClipRect(renderer_, &*clip_);
  else
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void GeometryBatch::use(SDL_Texture* texture) {
  if (texture == texture_) return;
  flush();
  texture_ = texture;
}

void GeometryBatch::add_quad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners, const UvRect& uv,
                             SDL_Color color) {
  if (color.a == 0) return;
  use(texture);
  const int base = static_cast<int>(vertices_.size());
  const SDL_FPoint uvs[4] = {uv.at(0, 0), uv.at(1, 0), uv.at(1, 1), uv.at(0, 1)};
  for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], color, uvs[i]});
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void GeometryBatch::add_fan(SDL_Texture* texture, const std::vector<SDL_FPoint>& points,
                            const std::vector<SDL_FPoint>& uvs, SDL_Color color) {
  if (color.a == 0 || points.size() < 3 || uvs.size() != points.size()) return;
  use(texture);
  const int base = static_cast<int>(vertices_.size());
  for (std::size_t i = 0; i < points.size(); ++i) vertices_.push_back({points[i], color, uvs[i]});
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
  }
}

void GeometryBatch::flush() {
  if (indices_.empty()) return;
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  ++draw_calls_;
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine::sdl
