#pragma once
// Routines: C++20 coroutines run by the frame loop. A routine belongs to a component; stopping
// it, hiding the owner's object or destroying the owner ends it.
//
//   engine::Routine Blink() {
//     co_await engine::wait_seconds(2);        // game time: a paused clock holds it
//     co_await engine::wait_real_seconds(1);   // real time
//     co_await engine::wait_until([&] { return ready; });
//     co_await engine::next_frame();
//     co_await engine::end_of_frame();
//     co_await OtherRoutine();                 // runs it to completion first
//   }

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineTask;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, GameTime, RealTime, Until, EndOfFrame };
  Kind kind = Kind::None;
  double until = 0;             // GameTime / RealTime
  std::int64_t frame = 0;       // NextFrame: resume on a frame after this one
  std::function<bool()> ready;  // Until
};

class Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  // Hands the coroutine frame to the runner.
  Handle release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  // `co_await child` inside another routine: the child runs to its end before the parent goes on.
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitable that parks the current routine on a RoutineWait.
struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

RoutineAwaiter wait_seconds(double seconds);
RoutineAwaiter wait_real_seconds(double seconds);
RoutineAwaiter wait_until(std::function<bool()> ready);
RoutineAwaiter wait_while(std::function<bool()> busy);
RoutineAwaiter next_frame();
RoutineAwaiter end_of_frame();

// Identifies a started routine so its owner can stop it.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

}  // namespace engine
