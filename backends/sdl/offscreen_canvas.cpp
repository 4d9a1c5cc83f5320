/*
 * Drawing fits a texture to the engine's screen, finishes the atlas, points the software renderer
 * at the texture and lets the painter fill it; a screenshot then saves those pixels. If the start
 * fails, renderer_ stays null, drawing does nothing and screenshot returns an error text.
 */
#include "backends/sdl/offscreen_canvas.hpp"

#include "backends/sdl/screenshot.hpp"
#include "engine/core/log.hpp"
#include "engine/core/probes.hpp"

namespace engine::sdl {

// The 1 x 1 surface is there only because a software renderer needs one to exist; frames go to
// target_.
OffscreenCanvas::OffscreenCanvas(FontPaths fonts, std::vector<std::string> pictures, int atlas_page)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32)),
      renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr),
      atlas_(fonts, std::move(pictures), atlas_page),
      text_(fonts),
      painter_(renderer_, atlas_, text_) {
  if (!renderer_) {
    log::error(std::string("The offscreen renderer could not start: ") + SDL_GetError());
    return;
  }
  atlas_.start();
}

// Textures belong to the renderer, so they go before it, and the surface it draws on goes last.
OffscreenCanvas::~OffscreenCanvas() {
  painter_.release_textures();
  atlas_.release_textures();
  text_.release_textures();
  if (target_) SDL_DestroyTexture(target_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenCanvas::fit_target(int w, int h) {
  if (target_ && w == target_w_ && h == target_h_) return true;
  if (target_) SDL_DestroyTexture(target_);
  target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target_) {
    log::error(std::string("No offscreen picture of ") + std::to_string(w) + " x " + std::to_string(h) +
               ": " + SDL_GetError());
    return false;
  }
  target_w_ = w;
  target_h_ = h;
  return true;
}

void OffscreenCanvas::draw(Engine& engine) {
  if (!renderer_) return;
  // SDL refuses a texture without width or height, hence at least one pixel each way.
  if (!fit_target(std::max(1, engine.screen().width()), std::max(1, engine.screen().height()))) return;
  atlas_.finish(renderer_);
  SDL_SetRenderTarget(renderer_, target_);
  painter_.draw(engine, target_w_, target_h_);
}

std::string OffscreenCanvas::screenshot(Engine& engine, const std::string& file) {
  if (!renderer_) return "the offscreen renderer is not available";
  draw(engine);
  return save_png(renderer_, file);
}

void OffscreenCanvas::serve_screenshots(Engine& engine) {
  // The callback keeps this canvas and the engine by reference, so both must outlive its use.
  engine.service<Probes>().screenshot = [this, &engine](const std::string& file) {
    return screenshot(engine, file);
  };
}

}  // namespace engine::sdl
