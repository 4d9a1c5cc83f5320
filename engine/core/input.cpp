/*
 * Turns the pointer, wheel and key events queued since the last call into the state the getters
 * report for one frame. Touches and held keys carry over between calls, while the pressed and
 * released sets are rebuilt from changes to the held keys.
 */
#include "engine/core/input.hpp"

#include <algorithm>

namespace engine {

void Input::begin_frame(double real_time) {
  // An ended touch stays listed for one frame and goes before new events are read, so its id can
  // begin again.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
  for (auto& t : touches_) {
    t.phase = Touch::Phase::Stationary;
    t.delta = {};
  }
  pointer_events_ = std::move(queued_pointer_);
  queued_pointer_.clear();
  for (const auto& e : pointer_events_) {
    pointer_position_ = e.position;
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == e.id; });
    switch (e.type) {
      case PointerEvent::Type::Down:
        if (it == touches_.end()) {
          touches_.push_back({e.id, Touch::Phase::Began, e.position, {}, e.position, real_time});
        }
        break;
      case PointerEvent::Type::Move:
        if (it != touches_.end()) {
          // Moves within a frame add up: x going from 10 to 14 to 17 gives a delta of 7.
          it->delta = it->delta + (e.position - it->position);
          it->position = e.position;
          // A touch that began in this batch keeps Began, so readers don't miss its start.
          if (it->phase != Touch::Phase::Began) it->phase = Touch::Phase::Moved;
        }
        break;
      case PointerEvent::Type::Up:
        if (it != touches_.end()) {
          it->delta = it->delta + (e.position - it->position);
          it->position = e.position;
          it->phase = Touch::Phase::Ended;
        }
        break;
    }
  }
  wheel_ = queued_wheel_;
  queued_wheel_ = 0;
  pressed_.clear();
  released_.clear();
  for (const auto& k : queued_keys_) {
    if (k.down) {
      // insert tells whether the key was new, so repeated down events don't count as new presses.
      if (held_.insert(k.name).second) pressed_.insert(k.name);
    } else if (held_.erase(k.name)) {
      released_.insert(k.name);
    }
  }
  queued_keys_.clear();
}

}  // namespace engine
