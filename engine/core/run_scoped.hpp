#pragma once
// Statics that point into one run of the game. A run that ends normally clears them as its objects
// go; a run that dies (or a host that starts the game again in the same process) would leave them
// pointing at freed objects, so every such static is declared through `run_scoped` and the engine
// clears them all when it is torn down without its objects being told.
//
//   static inline TimerCompass* instance = nullptr;
//   static inline const bool instance_run_scoped = engine::run_scoped(instance);

#include <functional>

namespace engine {

namespace detail {
void remember_run_scoped(std::function<void()> clear);
}  // namespace detail

// Registers `slot` to be cleared at the end of a run.
template <class T>
bool run_scoped(T*& slot) {
  detail::remember_run_scoped([&slot] { slot = nullptr; });
  return true;
}

// Clears every run-scoped static.
void forget_run_scoped();

}  // namespace engine
