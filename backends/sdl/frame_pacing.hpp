#pragma once
// How long a frame of the desktop loop lasts. With vertical sync on, the display sets the pace
// (every n-th refresh) and the target frame rate is ignored, as on the phones the game ships to;
// otherwise the target frame rate does, and "left to the platform" (-1 or 0) means the display's
// refresh rate rather than a busy loop.

namespace engine::sdl {

inline constexpr int default_refresh_hz = 60;

double frame_interval(int target_frame_rate, int vsync_count, int refresh_hz);

// A screen that has shown nothing new for `rest_after_seconds` is looked at only
// `resting_frame_rate` times a second: input still wakes the loop at once, and each step of the
// game gets the real time that passed, so routines, timers and the clock keep real time.
inline constexpr double rest_after_seconds = 0.5;
inline constexpr int resting_frame_rate = 20;

// The interval of a frame that follows `rested_seconds` of frames showing nothing new.
double paced_interval(double interval, double rested_seconds);

// Seconds still to wait once a frame has taken `elapsed` of its `interval`.
inline double remaining_wait(double interval, double elapsed) {
  return elapsed >= interval ? 0 : interval - elapsed;
}

}  // namespace engine::sdl
