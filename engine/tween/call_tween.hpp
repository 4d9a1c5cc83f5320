#pragma once
// A tween with no value: it waits its duration, then calls a function. Delayed calls and the
// callbacks of sequences are these.

#include <functional>
#include <utility>

#include "engine/tween/tween.hpp"

namespace engine::tween {

class CallTween : public Tween {
 public:
  CallTween(double seconds, std::function<void()> fn) : Tween(seconds), fn_(std::move(fn)) {}

 protected:
  void apply(double, double) override {}
  void apply_end(double) override {
    if (fn_) fn_();
  }
  void release() override {
    fn_ = nullptr;
    Tween::release();
  }

 private:
  std::function<void()> fn_;
};

}  // namespace engine::tween
