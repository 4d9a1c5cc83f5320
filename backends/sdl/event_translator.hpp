#pragma once
// Turns SDL events into the engine's input and application events, so the game sees one kind of
// input whether it runs on a phone, a desktop or under automation:
// - the left mouse button is touch 0 (press, drag, release);
// - the wheel is a wheel step; Ctrl + drag is a two-finger pinch mirrored about the press point;
// - real touch screens send their fingers as they are;
// - keys reach the game by name; focus changes and closing the window reach the Application.

#include <SDL2/SDL.h>

#include <map>
#include <string>

#include "engine/core/engine.hpp"

namespace engine::sdl {

// The engine's name for a key ("A", "7", "F5", "Escape", "Return", "Space"), or "" for keys the
// game never asks about.
std::string key_name(SDL_Keycode key);

class EventTranslator {
 public:
  explicit EventTranslator(Engine& engine) : engine_(engine) {}

  // Window size in window coordinates and the drawable size in pixels (they differ on high-DPI
  // screens). The engine's screen is the drawable until set_screen_view says otherwise.
  void set_geometry(int window_w, int window_h, int drawable_w, int drawable_h);
  // The engine's screen of `screen_w` × `screen_h` pixels shows scaled into `shown` of the
  // drawable (the game draws at a lower resolution than the window has).
  void set_screen_view(const SDL_Rect& shown, int screen_w, int screen_h);

  // Returns whether the event meant something to the game.
  bool translate(const SDL_Event& event);
  // Keys are held back while the developer overlay is typing.
  bool forward_keys = true;

  // Screen pixels (origin bottom-left, y up) of a point in window coordinates.
  Vec2 to_screen(float window_x, float window_y) const;

  // Half the distance between the two synthetic pinch fingers when a Ctrl-drag starts.
  float pinch_start_radius() const { return static_cast<float>(screen_w_) * 0.1f; }

 private:
  void mouse_down(Vec2 at, bool pinch);
  void mouse_move(Vec2 at);
  void mouse_up(Vec2 at);
  void finger(const SDL_TouchFingerEvent& f);
  int free_touch_id() const;
  // Screen pixels of a point in drawable pixels (origin top-left, y down).
  Vec2 from_drawable(float x, float y) const;

  Engine& engine_;
  int window_w_ = 1, window_h_ = 1, drawable_w_ = 1, drawable_h_ = 1;
  SDL_Rect shown_{0, 0, 1, 1};
  int screen_w_ = 1, screen_h_ = 1;
  bool mouse_down_ = false;
  bool pinching_ = false;
  Vec2 pinch_anchor_, press_at_;
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine::sdl
