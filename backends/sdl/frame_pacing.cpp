/*
 * Works out how long a frame lasts and stretches it while the screen rests.
 */
#include "backends/sdl/frame_pacing.hpp"

#include <algorithm>

namespace engine::sdl {

double frame_interval(int target_frame_rate, int vsync_count, int refresh_hz) {
  const double refresh = refresh_hz > 0 ? refresh_hz : default_refresh_hz;
  // Every second refresh at 60 Hz gives 2 / 60 s, about 33 ms.
  if (vsync_count > 0) return vsync_count / refresh;
  if (target_frame_rate > 0) return 1.0 / target_frame_rate;
  return 1.0 / refresh;
}

double paced_interval(double interval, double rested_seconds) {
  // max only lengthens: a frame already slower than the resting rate keeps its interval.
  return rested_seconds >= rest_after_seconds ? std::max(interval, 1.0 / resting_frame_rate) : interval;
}

}  // namespace engine::sdl
