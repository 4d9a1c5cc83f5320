#pragma once
// Raw input of one frame: touches (a mouse is touch 0), the wheel and keys. Backends and the
// automation driver queue events; the frame loop makes them current at the start of a frame.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type = Type::Down;
  int id = 0;
  Vec2 position;  // screen pixels, origin bottom-left, y up
};

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };
  int id = 0;
  Phase phase = Phase::Began;
  Vec2 position;
  Vec2 delta;
  Vec2 start_position;
  double start_time = 0;  // real seconds
};

class Input {
 public:
  // Whether a mouse drives touch 0 (the desktop front end sets it); touch devices leave it off.
  bool has_mouse = false;

  void queue_pointer(PointerEvent e) { queued_pointer_.push_back(e); }
  void queue_wheel(float delta) { queued_wheel_ += delta; }
  void queue_key(const std::string& name, bool down) { queued_keys_.push_back({name, down}); }

  // Pointer events of this frame, in arrival order.
  const std::vector<PointerEvent>& pointer_events() const { return pointer_events_; }
  // Touches that are down this frame (including those that ended this frame).
  const std::vector<Touch>& touches() const { return touches_; }
  int touch_count() const { return static_cast<int>(touches_.size()); }
  float wheel_delta() const { return wheel_; }
  Vec2 pointer_position() const { return pointer_position_; }

  bool key(const std::string& name) const { return held_.count(name) > 0; }
  bool key_down(const std::string& name) const { return pressed_.count(name) > 0; }
  bool key_up(const std::string& name) const { return released_.count(name) > 0; }

  // The interface layer answers whether a screen point lands on an interface element; the touch
  // camera leaves such pointers alone.
  void set_interface_hit_test(std::function<bool(Vec2)> test) { interface_hit_test_ = std::move(test); }
  bool over_interface(Vec2 screen_point) const {
    return interface_hit_test_ && interface_hit_test_(screen_point);
  }

  // Frame-loop step: makes the queued events current.
  void begin_frame(double real_time);

 private:
  struct KeyEvent {
    std::string name;
    bool down;
  };
  std::vector<PointerEvent> queued_pointer_, pointer_events_;
  float queued_wheel_ = 0, wheel_ = 0;
  std::vector<KeyEvent> queued_keys_;
  std::set<std::string> held_, pressed_, released_;
  std::vector<Touch> touches_;
  Vec2 pointer_position_;
  std::function<bool(Vec2)> interface_hit_test_;
};

}  // namespace engine
