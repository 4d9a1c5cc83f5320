/*
 * Starts SDL video and builds a window with one renderer, trying a GPU renderer first and falling
 * back to SDL's software renderer. Opening runs in a fixed order: driver choice, video start,
 * window, renderer. The resulting object owns all three, so its destructor also undoes a
 * half-finished opening. Later calls only adjust the live window and renderer.
 */
#include "backends/sdl/window.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/core/log.hpp"

namespace engine::sdl {
namespace {

bool windowless(const std::string& driver) { return driver == "dummy" || driver == "offscreen"; }

// An OpenGL renderer that Mesa runs on the CPU (a machine or virtual display without a GPU) is
// slower than SDL's own software renderer with our kept pictures.
bool gl_on_the_cpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // The prefix comparison accepts "opengl" as well as "opengles2"; other backends are never asked
  // for a GL string.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int gl_renderer = 0x1F01;
  // The lookup relies on the GL context of the renderer just created, so this runs only after
  // SDL_CreateRenderer.
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = get_string ? reinterpret_cast<const char*>(get_string(gl_renderer)) : nullptr;
  if (!name) return false;
  const std::string_view n(name);
  return n.find("llvmpipe") != n.npos || n.find("softpipe") != n.npos || n.find("SWR") != n.npos;
}

}  // namespace

// Splits at the first x of either case and requires each number to fill its side completely:
// "540x960" gives 540 and 960, while "540x960px" fails because parsing stops before the end. A
// missing or overflowing number fails through the error code, and each side must lie in 1 to
// 16384.
std::optional<std::pair<int, int>> parse_window_size(const std::string& text) {
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos) return std::nullopt;
  int w = 0, h = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [w_end, w_err] = std::from_chars(begin, begin + x, w);
  const auto [h_end, h_err] = std::from_chars(begin + x + 1, end, h);
  if (w_err != std::errc{} || h_err != std::errc{} || w_end != begin + x || h_end != end) return std::nullopt;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return std::nullopt;
  return std::make_pair(w, h);
}

bool display_available() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  // The driver is picked during video start, so the hint has to come first.
  if ((!chosen || !*chosen) && !display_available()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no video: ") + SDL_GetError();
    return nullptr;
  }
  // From here the Window balances the successful video start, so each early return below cleans up
  // through its destructor.
  std::unique_ptr<Window> w(new Window());
  w->driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, options.width), std::max(1, options.height), flags);
  if (!w->window_) {
    error = std::string("no window: ") + SDL_GetError();
    return nullptr;
  }
  if (!windowless(w->driver_)) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
  if (w->renderer_ && gl_on_the_cpu(w->renderer_)) {
    // SDL allows one renderer per window, so this one must go before the software renderer can be
    // created.
    SDL_DestroyRenderer(w->renderer_);
    w->renderer_ = nullptr;
  }
  if (!w->renderer_) {
    // Left to itself, SDL shows a software renderer's picture through a GPU renderer of its own,
    // uploading the whole window every frame; on a GPU that runs on the CPU that upload costs more
    // than drawing the frame did. The window system's own image path takes the picture as it is.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    w->software_ = true;
  }
  if (!w->renderer_) {
    error = std::string("no renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
  log::info("Window " + std::to_string(options.width) + " x " + std::to_string(options.height) + " on the " +
            w->driver_ + " video driver" + (w->software_ ? " with the software renderer" : ""));
  return w;
}

Window::~Window() {
  // The renderer draws into the window, so it is released first, and video shuts down last.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Returns 0 when the display or its rate is unknown, so callers must handle that before dividing
// by it.
int Window::refresh_hz() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return 0;
}

void Window::set_vsync(bool on) {
  // The field starts at -1, which equals neither 0 nor 1, so the first request always reaches SDL.
  if (vsync_ == static_cast<int>(on)) return;
  vsync_ = on;
  SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

void Window::apply_window_size(int w, int h) {
  // Full screen is left first so that the new size applies to a normal window; a non-positive size
  // still leaves full screen but requests no resize.
  SDL_SetWindowFullscreen(window_, 0);
  if (w > 0 && h > 0) SDL_SetWindowSize(window_, w, h);
}

}  // namespace engine::sdl
