#pragma once
// The touch camera's gesture source. Each frame, in the input phase, it reads the pointer events
// of engine.input() and recognises taps (with double and long taps), one-finger drags, two-finger
// pinches and wheel turns. Pointers that go down on the interface are left alone for their whole
// life. Switched off (disabled or hidden) it raises nothing, so nothing pans, zooms or picks.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"

namespace engine::world {

struct TapGesture {
  Vec2 position;  // where the finger went down, in screen pixels
  bool is_double_tap = false;
  bool is_long_tap = false;
};

struct PinchStep {
  Vec2 previous_center, center;
  float previous_distance = 0, distance = 0;  // between the two fingers, in pixels
};

class TouchInputController : public Component {
 public:
  // Whether one finger may drag (pan). Pinching is not affected.
  bool draggable = true;
  // How far a finger may wander and still tap, as a share of the screen's shorter side, so the
  // allowance feels the same on every screen.
  float tap_allowance = 0.02f;
  // A tap held at least this long (real time) is a long tap.
  double long_tap_seconds = 0.8;
  // A second tap this soon after the first, within this share of the shorter side, is a double tap.
  double double_tap_seconds = 0.3;
  float double_tap_distance = 0.05f;

  // A tap: screen position, is_double_tap, is_long_tap.
  Event<Vec2, bool, bool> clicked;
  // The same tap again, once every click listener has run: the touch camera picks here, so the
  // game's click handling always comes first.
  Event<const TapGesture&> tapped;
  // A drag starts where its finger went down; each step moves the finger from one point to the next.
  Event<Vec2> drag_started;
  Event<Vec2, Vec2> dragged;
  Event<Vec2> drag_ended;
  Event<const PinchStep&> pinched;
  Event<> pinch_ended;
  // Wheel delta (positive turns away from the user) and the pointer position.
  Event<float, Vec2> wheel_turned;

  bool dragging() const { return dragging_; }
  bool pinching() const { return pinching_; }
  float tap_allowance_pixels() const;

 protected:
  void on_shown() override;
  void on_hidden() override;

 private:
  struct Pointer {
    int id = 0;
    Vec2 start, position;
    Vec2 drag_from;  // where a drag by this finger begins
    double start_time = 0;
    bool wandered = false;
  };

  void read_input();
  void pointer_down(int id, Vec2 position);
  void pointer_moved(int id, Vec2 position);
  void pointer_up(int id, Vec2 position);
  void begin_pinch();
  PinchStep pinch_from(Vec2 previous_center, float previous_distance) const;
  void tap(const Pointer& p);
  Pointer* find(int id);
  float shorter_side() const;

  std::vector<Pointer> pointers_;
  std::vector<int> ignored_;  // pointers that went down on the interface
  bool dragging_ = false;
  bool pinching_ = false;
  bool several_fingers_ = false;  // since the last time no finger was down: no tap
  Vec2 pinch_center_;
  float pinch_distance_ = 0;
  bool has_last_tap_ = false;
  Vec2 last_tap_position_;
  double last_tap_time_ = 0;
  Event<>::Id input_listener_ = 0;
};

}  // namespace engine::world
