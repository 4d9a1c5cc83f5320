#pragma once
// Draws a recorded frame's shapes in as few SDL calls as the draw order allows: consecutive
// shapes that share a texture and a clip rectangle go out together, which is what keeps
// thousands of atlas sprites cheap on the software renderer.

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "backends/sdl/copy_cache.hpp"
#include "backends/sdl/geometry_batch.hpp"

namespace engine::sdl {

class BatchPainter {
 public:
  // SDL's software renderer fills triangles through a generic per-pixel path but copies
  // rectangles with its optimised blitters (and rotates whole pictures faster than it fills
  // their triangles), so on it quads go out as copies; GPU renderers take batched triangles.
  // `triangles_only` keeps every quad in the triangle batches whatever the renderer; `cache`
  // (software renderer only) keeps pictures that are drawn the same way frame after frame.
  explicit BatchPainter(SDL_Renderer* renderer, bool triangles_only = false, CopyCache* cache = nullptr);

  // Draws every shape of `batch` and leaves the renderer unclipped.
  void paint(const GeometryBatch& batch);
  int draw_calls() const { return draw_calls_; }

 private:
  void set_clip(std::optional<SDL_Rect> clip);
  void use(SDL_Texture* texture);
  void add_triangles(const DrawCommand& quad);
  void add_fan(const GeometryBatch& batch, const DrawCommand& fan);
  // Draws the quad as one copy when it is a turned, scaled or mirrored rectangle.
  bool copy_quad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners, const UvRect& uv,
                 SDL_Color color);
  bool copy_kept(const CopyLook& look, SDL_FPoint centre, SDL_Color color);
  SDL_Point texture_size(SDL_Texture* texture);
  void flush();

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
  std::int64_t frame_pixels_ = 0;  // of the target
};

}  // namespace engine::sdl
