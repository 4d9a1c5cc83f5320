#pragma once
// The runner's record of one started routine: the stack of coroutine frames (the routine and
// the routines it awaits) and what the top frame waits for.

#include <memory>
#include <vector>

#include "engine/core/routine.hpp"

namespace engine {

class Component;
class Engine;

struct RoutineTask {
  std::uint64_t id = 0;
  Engine* engine = nullptr;
  const Component* owner = nullptr;
  std::vector<Routine::Handle> stack;
  RoutineWait wait;
  std::int64_t set_frame = 0;  // frame on which the current wait began
  bool wait_set_at_end_of_frame = false;
  bool child_pushed = false;
  bool running = false;
  bool finished = false;

  void destroy_frames() {
    while (!stack.empty()) {
      stack.back().destroy();
      stack.pop_back();
    }
  }
  ~RoutineTask() { destroy_frames(); }
};

}  // namespace engine
