#pragma once
// One frame's shapes in draw order, as the renderer lays them out, before anything is drawn.
// Two frames that record the same shapes look the same, which is how the desktop tells that a
// resting screen needs no new picture; BatchPainter then draws the shapes.

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::sdl {

// Texture coordinates of a picture's rectangle on its page, 0..1, v down.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  // The point at fractions (fx, fy) of the picture, fy measured from its bottom edge.
  SDL_FPoint at(float fx, float fy) const { return {u0 + (u1 - u0) * fx, v1 + (v0 - v1) * fy}; }
  bool operator==(const UvRect&) const = default;
};

SDL_Color to_sdl_color(Color c);
bool same_clip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b);

struct DrawCommand {
  enum class Kind : std::uint8_t { Quad, Fan, Clip };
  Kind kind = Kind::Quad;
  SDL_Texture* texture = nullptr;  // null: a flat colour
  SDL_Color color{};
  // Quad: corners in raster pixels (bottom-left, bottom-right, top-right, top-left of the
  // picture) and the matching texture corners.
  std::array<SDL_FPoint, 4> corners{};
  UvRect uv;
  // Fan: its points (hub first) in the batch's fan arrays.
  std::uint32_t first = 0, count = 0;
  // Clip: later shapes are cut to `clip` when `clipped`.
  bool clipped = false;
  SDL_Rect clip{};
  bool operator==(const DrawCommand& o) const;
};

class GeometryBatch {
 public:
  // Later shapes are cut to `clip` (raster pixels, top-left origin); nullopt draws everywhere.
  void set_clip(std::optional<SDL_Rect> clip);
  void add_quad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners, const UvRect& uv,
                SDL_Color color);
  // A convex fan: the first point is the hub.
  void add_fan(SDL_Texture* texture, const std::vector<SDL_FPoint>& points,
               const std::vector<SDL_FPoint>& uvs, SDL_Color color);
  void clear();

  const std::vector<DrawCommand>& commands() const { return commands_; }
  const std::vector<SDL_FPoint>& fan_points() const { return fan_points_; }
  const std::vector<SDL_FPoint>& fan_uvs() const { return fan_uvs_; }
  bool operator==(const GeometryBatch& o) const;

 private:
  std::vector<DrawCommand> commands_;
  std::vector<SDL_FPoint> fan_points_, fan_uvs_;
  std::optional<SDL_Rect> clip_;
};

}  // namespace engine::sdl
