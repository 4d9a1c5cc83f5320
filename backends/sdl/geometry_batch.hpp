#pragma once
// Collects textured, coloured triangles and hands them to SDL in as few calls as the draw order
// allows: consecutive shapes that share a texture and a clip rectangle go out together, which is
// what keeps thousands of atlas sprites cheap on the software renderer.

#include <SDL2/SDL.h>

#include <array>
#include <optional>
#include <vector>

#include "backends/sdl/copy_cache.hpp"
#include "engine/core/math.hpp"

namespace engine::sdl {

// Texture coordinates of a picture's rectangle on its page, 0..1, v down.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  // The point at fractions (fx, fy) of the picture, fy measured from its bottom edge.
  SDL_FPoint at(float fx, float fy) const { return {u0 + (u1 - u0) * fx, v1 + (v0 - v1) * fy}; }
};

SDL_Color to_sdl_color(Color c);

class GeometryBatch {
 public:
  // SDL's software renderer fills triangles through a generic per-pixel path but copies
  // rectangles with its optimised blitters (and rotates whole pictures faster than it fills
  // their triangles), so on it quads go out as copies; GPU renderers take batched triangles.
  // `triangles_only` keeps every quad in the triangle batches whatever the renderer; `cache`
  // (software renderer only) keeps pictures that are drawn the same way frame after frame.
  explicit GeometryBatch(SDL_Renderer* renderer, bool triangles_only = false, CopyCache* cache = nullptr);

  // Later shapes are cut to `clip` (raster pixels, top-left origin); nullopt draws everywhere.
  void set_clip(std::optional<SDL_Rect> clip);
  // A quad given by its corners in raster pixels (bottom-left, bottom-right, top-right, top-left
  // of the picture) and the matching texture corners.
  void add_quad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners, const UvRect& uv,
                SDL_Color color);
  // A convex fan: the first point is the hub.
  void add_fan(SDL_Texture* texture, const std::vector<SDL_FPoint>& points,
               const std::vector<SDL_FPoint>& uvs, SDL_Color color);
  void flush();

  int draw_calls() const { return draw_calls_; }

 private:
  void use(SDL_Texture* texture);
  // Draws the quad as one copy when it is a turned, scaled or mirrored rectangle.
  bool copy_quad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners, const UvRect& uv,
                 SDL_Color color);
  SDL_Point texture_size(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  bool copies_ = false;
  CopyCache* cache_ = nullptr;
  SDL_Texture* sized_ = nullptr;
  SDL_Point size_{1, 1};
  SDL_Texture* texture_ = nullptr;
  std::optional<SDL_Rect> clip_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int draw_calls_ = 0;
};

}  // namespace engine::sdl
