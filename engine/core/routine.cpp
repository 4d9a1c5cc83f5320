/*
 * Links co_await to the task record: awaiting a routine pushes its frame on the task's stack, and
 * awaiting a wait stores its condition there. Each parent passes its task pointer to the child, so
 * the outermost promise needs one before its first co_await.
 */
#include "engine/core/routine.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/routine_task.hpp"

namespace engine {

void Routine::await_suspend(Handle parent) {
  RoutineTask* task = parent.promise().task;
  // Ownership of the frame moves to the stack; otherwise this Routine's destructor would destroy
  // it as well.
  Handle child = release();
  child.promise().task = task;
  task->stack.push_back(child);
  task->child_pushed = true;
}

void RoutineAwaiter::await_suspend(Routine::Handle h) {
  RoutineTask* task = h.promise().task;
  Engine& e = *task->engine;
  task->wait = wait;
  task->set_frame = e.time().frame_count();
  // The duration becomes a point on the chosen clock: 2 seconds awaited at time 10 gives 12.
  if (wait.kind == RoutineWait::Kind::GameTime) task->wait.until = e.time().time() + wait.until;
  if (wait.kind == RoutineWait::Kind::RealTime)
    task->wait.until = e.time().realtime_since_startup() + wait.until;
}

RoutineAwaiter wait_seconds(double seconds) {
  return {RoutineWait{RoutineWait::Kind::GameTime, seconds, 0, {}}};
}
RoutineAwaiter wait_real_seconds(double seconds) {
  return {RoutineWait{RoutineWait::Kind::RealTime, seconds, 0, {}}};
}
RoutineAwaiter wait_until(std::function<bool()> ready) {
  return {RoutineWait{RoutineWait::Kind::Until, 0, 0, std::move(ready)}};
}
RoutineAwaiter wait_while(std::function<bool()> busy) {
  // busy is moved into the closure because it is called after this function has returned.
  return wait_until([busy = std::move(busy)] { return !busy(); });
}
RoutineAwaiter next_frame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0, 0, {}}}; }
RoutineAwaiter end_of_frame() { return {RoutineWait{RoutineWait::Kind::EndOfFrame, 0, 0, {}}}; }

}  // namespace engine
