#pragma once
// A static that belongs to one run of the game: the live copy of a script, a once-per-run flag, a
// hub of listeners, a cache. A run ends with its engine, and a crash or a restart ends it without
// the scripts' own teardown; whatever the run wrote must not be seen by the next one, which has
// to find every such static as a freshly started process would. Each value enrols with the
// engine of the run that first writes it, and that engine puts it back to its starting value
// when it goes.

#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/engine.hpp"

class RunScopedBase;

// One per engine: the statics written during its run.
class RunScopeRegistry {
 public:
  RunScopeRegistry() = default;
  RunScopeRegistry(const RunScopeRegistry&) = delete;
  RunScopeRegistry& operator=(const RunScopeRegistry&) = delete;
  ~RunScopeRegistry();

  void enrol(RunScopedBase& value) { enrolled_.push_back(&value); }

 private:
  std::vector<RunScopedBase*> enrolled_;
};

class RunScopedBase {
 public:
  RunScopedBase() = default;
  RunScopedBase(const RunScopedBase&) = delete;
  RunScopedBase& operator=(const RunScopedBase&) = delete;

 protected:
  ~RunScopedBase() = default;

  // Called before every change: joins the running engine's registry once per run.
  void touch() {
    engine::Engine* e = engine::Engine::current_or_null();
    if (!e) return;
    RunScopeRegistry& run = e->service<RunScopeRegistry>();
    if (&run == run_) return;
    run.enrol(*this);
    run_ = &run;
  }

 private:
  friend class RunScopeRegistry;
  virtual void reset() = 0;

  const RunScopeRegistry* run_ = nullptr;
};

inline RunScopeRegistry::~RunScopeRegistry() {
  for (RunScopedBase* value : enrolled_) {
    // A value a later run has taken over is that run's to reset.
    if (value->run_ != this) continue;
    value->reset();
    value->run_ = nullptr;
  }
}

template <class T>
class RunScoped final : public RunScopedBase {
 public:
  RunScoped() : RunScoped(T{}) {}
  explicit RunScoped(T initial) : initial_(initial), value_(std::move(initial)) {}

  RunScoped& operator=(T value) {
    touch();
    value_ = std::move(value);
    return *this;
  }
  operator const T&() const { return value_; }
  const T& get() const { return value_; }
  // For changes in place (a listener added, a cache entry stored).
  T& get() {
    touch();
    return value_;
  }
  // A live-instance slot reads like the pointer it holds; other values are reached in place.
  auto operator->() {
    if constexpr (std::is_pointer_v<T>)
      return value_;
    else
      return &get();
  }
  auto operator->() const {
    if constexpr (std::is_pointer_v<T>)
      return value_;
    else
      return &value_;
  }

 private:
  void reset() override { value_ = initial_; }

  T initial_;
  T value_;
};
