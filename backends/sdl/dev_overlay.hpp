#pragma once
// The developer overlay (F1): frame time and object count, the settings store (view, edit and
// delete a key), the newest analytics events, the scheduled reminders, and switches for the simulated device (network,
// clock, free memory, battery, ad fill). Drawn with Dear ImGui over the game; while it wants the
// mouse or the keyboard, the game does not get them.

#include <SDL2/SDL.h>

#include <memory>

#include "backends/sdl/renderer.hpp"
#include "engine/core/engine.hpp"

namespace engine::sdl {

class DevOverlay {
 public:
  DevOverlay(SDL_Window* window, SDL_Renderer* renderer);
  ~DevOverlay();
  DevOverlay(const DevOverlay&) = delete;
  DevOverlay& operator=(const DevOverlay&) = delete;

  // False when this build has no Dear ImGui.
  bool available() const;
  bool visible() const { return visible_; }
  void toggle() { visible_ = !visible_ && available(); }

  // Returns whether the overlay takes the event for itself.
  bool handle(const SDL_Event& event);
  bool wants_keyboard() const;

  // Draws on top of the frame just rendered.
  void draw(Engine& engine, double frame_seconds, const FrameStats& stats);

 private:
  struct State;
  std::unique_ptr<State> state_;
  bool visible_ = false;
};

}  // namespace engine::sdl
