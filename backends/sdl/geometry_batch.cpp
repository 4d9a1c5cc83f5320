/*
 * Records quads, fans and clip changes as one ordered command list that can be compared with
 * another frame's. Fan points and their texture coordinates go into two parallel arrays shared by
 * the batch, and each fan command holds its range in them. A batch is reused by calling clear()
 * before the next frame is recorded.
 */
#include "backends/sdl/geometry_batch.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

bool same_point(const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; }

// Given both ends, std::equal treats lists of different length as unequal instead of reading past
// the shorter one.
bool same_points(const std::vector<SDL_FPoint>& a, const std::vector<SDL_FPoint>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), same_point);
}

}  // namespace

bool same_clip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

SDL_Color to_sdl_color(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Textures are compared by address, not by content, and the clip rectangle counts only when both
// commands are clipped.
bool DrawCommand::operator==(const DrawCommand& o) const {
  if (kind != o.kind || texture != o.texture || color.r != o.color.r || color.g != o.color.g ||
      color.b != o.color.b || color.a != o.color.a || !(uv == o.uv) || first != o.first || count != o.count ||
      clipped != o.clipped)
    return false;
  if (clipped && (clip.x != o.clip.x || clip.y != o.clip.y || clip.w != o.clip.w || clip.h != o.clip.h))
    return false;
  for (std::size_t i = 0; i < corners.size(); ++i)
    if (!same_point(corners[i], o.corners[i])) return false;
  return true;
}

void GeometryBatch::set_clip(std::optional<SDL_Rect> clip) {
  // Setting the clip already in force records nothing.
  if (same_clip(clip, clip_)) return;
  clip_ = clip;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Clip;
  c.clipped = clip.has_value();
  if (clip) c.clip = *clip;
  commands_.push_back(c);
}

void GeometryBatch::add_quad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners, const UvRect& uv,
                             SDL_Color color) {
  // An invisible shape is left out, so it cannot make two frames differ.
  if (color.a == 0) return;
  DrawCommand c;
  c.texture = texture;
  c.color = color;
  c.corners = corners;
  c.uv = uv;
  commands_.push_back(c);
}

void GeometryBatch::add_fan(SDL_Texture* texture, const std::vector<SDL_FPoint>& points,
                            const std::vector<SDL_FPoint>& uvs, SDL_Color color) {
  // Fewer than three points enclose no area, and each point needs its own texture coordinate
  // because one range serves both arrays.
  if (color.a == 0 || points.size() < 3 || uvs.size() != points.size()) return;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Fan;
  c.texture = texture;
  c.color = color;
  // Taken before the points are appended: after a 5-point fan, the next one starts at 5.
  c.first = static_cast<std::uint32_t>(fan_points_.size());
  c.count = static_cast<std::uint32_t>(points.size());
  fan_points_.insert(fan_points_.end(), points.begin(), points.end());
  fan_uvs_.insert(fan_uvs_.end(), uvs.begin(), uvs.end());
  commands_.push_back(c);
}

void GeometryBatch::clear() {
  commands_.clear();
  fan_points_.clear();
  fan_uvs_.clear();
  // Without this, a clip carried over from the last frame would make set_clip() skip the new
  // frame's first command.
  clip_.reset();
}

bool GeometryBatch::operator==(const GeometryBatch& o) const {
  return commands_ == o.commands_ && same_points(fan_points_, o.fan_points_) &&
         same_points(fan_uvs_, o.fan_uvs_);
}

}  // namespace engine::sdl
