#pragma once
// Frame time. Game time advances by the unscaled frame time × time scale; real time does not
// stop when the game clock is paused.

#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr double fixed_delta_time = 0.02;  // physics step
  static constexpr double maximum_delta_time = 1.0 / 3.0;

  double delta_time() const { return delta_; }
  double unscaled_delta_time() const { return unscaled_delta_; }
  double time() const { return time_; }
  double unscaled_time() const { return unscaled_time_; }
  double realtime_since_startup() const { return unscaled_time_; }
  double smooth_delta_time() const { return smooth_delta_; }
  std::int64_t frame_count() const { return frame_count_; }

  double time_scale() const { return time_scale_; }
  void set_time_scale(double scale) { time_scale_ = scale < 0 ? 0 : scale; }

  // Starts a new frame that took `real_seconds`.
  void advance(double real_seconds) {
    if (real_seconds < 0) real_seconds = 0;
    unscaled_delta_ = real_seconds;
    unscaled_time_ += real_seconds;
    const double clamped = real_seconds > maximum_delta_time ? maximum_delta_time : real_seconds;
    delta_ = clamped * time_scale_;
    time_ += delta_;
    smooth_delta_ = frame_count_ == 0 ? real_seconds : smooth_delta_ * 0.8 + real_seconds * 0.2;
    ++frame_count_;
  }

 private:
  double delta_ = 0, unscaled_delta_ = 0, time_ = 0, unscaled_time_ = 0, smooth_delta_ = 0;
  double time_scale_ = 1;
  std::int64_t frame_count_ = 0;
};

}  // namespace engine
