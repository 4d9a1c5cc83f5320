#pragma once
// A short account of a headless run for the person at the terminal: which scenes opened, which
// level started, each find, and how the run ended. It is read from the game's own state after
// every frame, never from the developer log, whose lines are written for the game's developers.

#include <iosfwd>
#include <set>
#include <string>

#include "engine/core/handle.hpp"

namespace engine {
class Engine;
}
class AreaHolder;

namespace findables {

class RunAccount {
 public:
  explicit RunAccount(std::ostream& out) : out_(out) {}

  // At the start of the run, before its first frame.
  void begin(engine::Engine& e);
  // After each frame; `seconds` is the run's real time so far.
  void observe(engine::Engine& e, double seconds);
  void end(engine::Engine& e, double seconds);

 private:
  void say(double seconds, const std::string& text);
  void observe_scenes(engine::Engine& e, double seconds);
  void observe_state(engine::Engine& e, double seconds);
  void tell_pending_state();
  void observe_level(engine::Engine& e, double seconds);

  std::ostream& out_;
  std::set<std::string> scenes_;
  std::string state_;          // the last state told
  std::string pending_state_;  // a new state, told once it has held for a moment
  double pending_since_ = 0;
  std::string mode_;
  engine::Ref<AreaHolder> level_;  // the level on screen, once it is set up
  std::string level_name_;
  int found_ = 0;
  int finds_this_run_ = 0;
};

}  // namespace findables
