#pragma once
// Draws one frame of the engine onto the renderer's current target: the main camera's background,
// the world's sprites under the orthographic camera in their draw order, then every canvas of the
// interface on top in hierarchy order.

#include <SDL2/SDL.h>

#include <cstdint>
#include <unordered_map>

#include "backends/sdl/atlas.hpp"
#include "backends/sdl/batch_painter.hpp"
#include "backends/sdl/copy_cache.hpp"
#include "backends/sdl/geometry_batch.hpp"
#include "backends/sdl/text_painter.hpp"
#include "engine/core/engine.hpp"

namespace engine::ui {
struct DrawItem;
class Image;
class Text;
}  // namespace engine::ui

namespace engine::sdl {

struct FrameStats {
  int sprites = 0;          // world sprites drawn
  int interface_items = 0;  // images and texts drawn
  int draw_calls = 0;
  std::int64_t pixels = 0;  // of the frame drawn; 0 when it rested
  std::int64_t kept_bytes = 0, kept_peak_bytes = 0;  // pictures kept scaled and turned
};

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, Atlas& atlas, TextPainter& text);

  // The target is `output_w` × `output_h` pixels; the engine's screen maps onto all of it.
  void draw(Engine& engine, int output_w, int output_h);
  // Draws only when the frame would look different from the one drawn last: a resting screen
  // costs the layout of its shapes, not their pixels. Returns whether it drew.
  bool draw_if_changed(Engine& engine, int output_w, int output_h);
  const FrameStats& stats() const { return stats_; }
  const CopyCache& kept_looks() const { return looks_; }
  // Draws every quad as triangles, as GPU renderers do, even on the software renderer.
  bool triangles_only = false;
  // Keeps scaled and turned pictures between frames (software renderer).
  bool keep_looks = true;
  // Must run before the SDL renderer is destroyed.
  void release_textures() { looks_.release_textures(); }

 private:
  struct Picture {
    bool pending = false;            // the atlas is still being built: draw nothing yet
    SDL_Texture* texture = nullptr;  // null: a flat colour
    UvRect uv;
    float slice_border = 0;  // texture pixels
    SDL_Point texture_size{1, 1};
  };
  // `drawn_width` in raster pixels picks a picture's level of detail; 0 takes the smallest.
  Picture picture(const std::string* sprite_name, float drawn_width = 0);
  SDL_FPoint to_raster(Vec2 screen) const;
  void record(Engine& engine, int output_w, int output_h);
  void paint();
  void draw_world(Engine& engine, GeometryBatch& batch);
  void draw_interface(Engine& engine, GeometryBatch& batch);
  void draw_image(const ui::DrawItem& item, const ui::Image& image, GeometryBatch& batch);
  void draw_sliced(const ui::DrawItem& item, Rect drawn, const Picture& pic, SDL_Color color,
                   GeometryBatch& batch);
  void draw_text(const ui::DrawItem& item, const ui::Text& text, GeometryBatch& batch);
  void add_local_quad(GeometryBatch& batch, const ui::DrawItem& item, Rect local, const Picture& pic,
                      UvRect uv, SDL_Color color);

  SDL_Renderer* renderer_;
  Atlas& atlas_;
  TextPainter& text_;
  std::unordered_map<SDL_Texture*, SDL_Point> texture_sizes_;
  CopyCache looks_;
  // This frame's shapes and background, and those of the frame drawn last.
  GeometryBatch frame_, drawn_;
  SDL_Color background_{}, drawn_background_{};
  int drawn_w_ = 0, drawn_h_ = 0;
  float scale_x_ = 1, scale_y_ = 1;
  int output_w_ = 1, output_h_ = 1;
  FrameStats stats_;
};

}  // namespace engine::sdl
