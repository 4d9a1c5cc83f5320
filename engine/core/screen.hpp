#pragma once
// The device screen as the game sees it: size in pixels, orientation, safe area, sleep time-out
// and resolution requests. Backends and the device profile write it; game and widgets read it.

#include <functional>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"

namespace engine {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// Sleep time-out values with a meaning of their own.
inline constexpr int sleep_never = -1;
inline constexpr int sleep_system_setting = -2;

class Screen {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  float dpi() const { return dpi_; }
  Orientation orientation() const { return orientation_; }
  // In screen pixels, origin bottom-left; the whole screen unless the device has cut-outs.
  Rect safe_area() const { return has_safe_area_ ? safe_area_ : Rect{0, 0, size().x, size().y}; }
  int sleep_timeout = sleep_system_setting;
  bool fullscreen = false;

  void set_size(int w, int h) {
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    resized.invoke();
  }
  void set_safe_area(Rect r) {
    safe_area_ = r;
    has_safe_area_ = true;
    resized.invoke();
  }
  void clear_safe_area() { has_safe_area_ = false; }
  void set_dpi(float dpi) { dpi_ = dpi; }
  void set_orientation(Orientation o) { orientation_ = o; }

  // A resolution request from the game (quality settings); the backend applies it.
  void set_resolution(int w, int h, bool full) {
    fullscreen = full;
    if (resolution_handler)
      resolution_handler(w, h, full);
    else
      set_size(w, h);
  }
  std::function<void(int, int, bool)> resolution_handler;

  Event<> resized;

 private:
  int width_ = 1080, height_ = 1920;
  float dpi_ = 420;
  Orientation orientation_ = Orientation::Portrait;
  Rect safe_area_;
  bool has_safe_area_ = false;
};

}  // namespace engine
