#pragma once
// The game's window and its SDL renderer. Without a display, SDL's dummy video driver stands in
// and the software renderer draws, so the desktop build also runs (and takes screenshots) on
// machines with no screen.

#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine::sdl {

struct WindowOptions {
  int width = 540, height = 960;  // portrait, half the reference resolution
  bool fullscreen = false;
  std::string title = "Findables";
};

// "540x960" → 540, 960; nullopt for anything else.
std::optional<std::pair<int, int>> parse_window_size(const std::string& text);

// Whether a desktop session can show a window (DISPLAY or WAYLAND_DISPLAY is set).
bool display_available();

class Window {
 public:
  // Null with `error` set when SDL's video or renderer cannot start.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl_window() const { return window_; }
  SDL_Renderer* sdl_renderer() const { return renderer_; }
  const std::string& video_driver() const { return driver_; }
  bool software() const { return software_; }

  void window_size(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }
  void drawable_size(int& w, int& h) const { SDL_GetRendererOutputSize(renderer_, &w, &h); }
  int refresh_hz() const;

  // Vertical sync is only asked for when it changes.
  void set_vsync(bool on);
  // A windowed resolution request of the game: the window leaves full screen and takes that size.
  void apply_window_size(int w, int h);

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string driver_;
  bool software_ = false;
  int vsync_ = -1;
};

}  // namespace engine::sdl
