#pragma once
// A frame drawn at fewer pixels than the window has: the quality settings lower the game's
// resolution on a struggling device, and the desktop then draws the game into a target of that
// size and scales it up to the window, its shape kept (bars fill the rest).

#include <SDL2/SDL.h>

namespace engine::sdl {

// Where a picture of `picture_w` × `picture_h` goes inside an area of `area_w` × `area_h`: as
// large as fits with its shape kept, centred.
SDL_Rect fit_inside(int picture_w, int picture_h, int area_w, int area_h);

class ScaledFrame {
 public:
  ScaledFrame() = default;
  ~ScaledFrame() { release(); }
  ScaledFrame(const ScaledFrame&) = delete;
  ScaledFrame& operator=(const ScaledFrame&) = delete;

  // The target to draw a frame of `w` × `h` into; null when the frame is drawn straight into the
  // window (it is the window's size) or no target can be made (one log line).
  SDL_Texture* target(SDL_Renderer* renderer, int w, int h, int window_w, int window_h);
  // Scales the last target up into `shown` of the window, which must be the render target.
  void show(SDL_Renderer* renderer, const SDL_Rect& shown);
  // Must run before the renderer is destroyed.
  void release();

 private:
  SDL_Texture* texture_ = nullptr;
  int w_ = 0, h_ = 0;
  bool failed_ = false;  // said once
};

}  // namespace engine::sdl
