#pragma once
// A renderer without a window: SDL's software renderer drawing into a texture the size of the
// engine's screen. Headless runs use it for screenshots, tests and benchmarks use it to look at
// what the game draws. It needs no video driver at all. Texts are drawn with the real font but
// laid out as the engine measures them unless text().install_measurer() is called, so a headless
// run lays out the same whether or not it takes pictures.

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "backends/sdl/atlas.hpp"
#include "backends/sdl/renderer.hpp"
#include "backends/sdl/text_painter.hpp"

namespace engine::sdl {

class OffscreenCanvas {
 public:
  // The atlas holds only `pictures` when it names any, on pages of `atlas_page` pixels (see
  // build_atlas_pages).
  explicit OffscreenCanvas(FontPaths fonts = {}, std::vector<std::string> pictures = {},
                           int atlas_page = atlas_page_size);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  // Waits for the atlas, then draws the engine's current frame.
  void draw(Engine& engine);
  // Draws and writes a PNG; empty on success, else the error.
  std::string screenshot(Engine& engine, const std::string& file);
  // Fills the engine's screenshot slot with this canvas.
  void serve_screenshots(Engine& engine);

  SDL_Renderer* sdl_renderer() { return renderer_; }
  Atlas& atlas() { return atlas_; }
  TextPainter& text() { return text_; }
  Renderer& renderer() { return painter_; }
  const FrameStats& stats() const { return painter_.stats(); }

 private:
  bool fit_target(int w, int h);

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  int target_w_ = 0, target_h_ = 0;
  Atlas atlas_;
  TextPainter text_;
  Renderer painter_;
};

}  // namespace engine::sdl
