/*
 * Adds a fading offset to the start value PropertyTween captured, reaching zero at the end.
 * PunchTween computes its offset from progress alone. ShakeTween walks a random path, keeping the
 * current segment between calls and drawing the path anew when the loop changes or progress runs
 * backwards.
 */
#include "engine/tween/oscillation.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

// A sine of `swings` full cycles under a falling line, its negative halves scaled by elasticity.
// With 2 swings and elasticity 0.5, t = 0.125 gives 0.875 and t = 0.375 gives −0.3125.
float punch_wave(float t, int swings, float elasticity) {
  if (!(t > 0) || t >= 1) return 0;
  const double swing = std::sin(2 * std::numbers::pi * swings * t);
  const double fade = 1.0 - t;
  return static_cast<float>(swing >= 0 ? swing * fade : swing * fade * elasticity);
}

// Bounded so that absurd inputs can neither overflow the count nor stall a frame drawing waypoints.
int shake_segments(int vibrato, double duration) {
  // Vibrato counts segments per second: 10 over 0.5 s makes 5. At least 2 are needed, since the
  // last waypoint is the start itself. A NaN product also gives 2.
  const double wanted = std::ceil(std::max(vibrato, 0) * duration);
  return wanted > 2 ? static_cast<int>(std::min(wanted, 1e6)) : 2;
}

}  // namespace

PunchTween::PunchTween(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch, double duration,
                       int vibrato, float elasticity)
    : PropertyTween<Vec3>(std::move(get), std::move(set), punch, duration, Ease::Linear),
      vibrato_(std::max(vibrato, 1)),
      elasticity_(std::clamp(elasticity, 0.f, 1.f)) {}

void PunchTween::apply(double loop, double p) {
  if (!set_) return;
  // Uses end_arg_ rather than end_, because the punch is an offset whether or not the tween is
  // relative.
  set_(start_ + end_arg_ * punch_wave(shaped(loop, p), vibrato_, elasticity_));
}

ShakeTween::ShakeTween(std::function<Vec3()> get, std::function<void(Vec3)> set, Channel channel,
                       double duration, float strength, int vibrato, float randomness)
    : PropertyTween<Vec3>(std::move(get), std::move(set), Vec3{}, duration, Ease::Linear),
      channel_(channel),
      strength_(strength),
      randomness_(std::clamp(randomness, 0.f, 180.f)),
      segments_(shake_segments(vibrato, duration)) {}

// Segment −1 means nothing is drawn yet; the next waypoint opens segment 0, leaving from zero
// offset.
void ShakeTween::reset_path() {
  segment_ = -1;
  angle_ = 0;
  from_ = to_ = {};
}

void ShakeTween::next_waypoint() {
  ++segment_;
  from_ = to_;
  const int reached = segment_ + 1;
  if (reached >= segments_) {
    to_ = {};
    return;
  }
  // Shrinks evenly: strength 1 over 5 segments gives distances 0.8, 0.6, 0.4 and 0.2, then the
  // zero waypoint above.
  const float amplitude = strength_ * (1 - static_cast<float>(reached) / segments_);
  const float r = manager() ? manager()->random01() : 0.5f;
  // Roughly back the way it came, strayed from by up to `randomness` degrees.
  angle_ = reached == 1 ? r * 360 : angle_ + 180 + (r * 2 - 1) * randomness_;
  const float rad = angle_ * std::numbers::pi_v<float> / 180;
  to_ = Vec2{std::cos(rad), std::sin(rad)} * amplitude;
}

void ShakeTween::apply(double loop, double p) {
  if (!set_) return;
  // An overshooting ease may leave 0 to 1, where the path has no segments.
  const double q = std::clamp(static_cast<double>(shaped(loop, p)), 0.0, 1.0);
  const double along = q * segments_;
  // At q = 1 this stays on the last segment, and the blend below lands on its zero end.
  const int k = std::min(static_cast<int>(along), segments_ - 1);
  if (loop != path_loop_ || k < segment_) reset_path();
  path_loop_ = loop;
  while (segment_ < k) next_waypoint();
  const Vec2 offset = mix(from_, to_, static_cast<float>(along - k));
  Vec3 v = start_;
  if (channel_ == Channel::XY) {
    v.x += offset.x;
    v.y += offset.y;
  } else {
    v.z += offset.x;
  }
  set_(v);
}

void ShakeTween::rewind() {
  reset_path();
  // No real loop is −1, so the next apply() starts a new path even in loop 0.
  path_loop_ = -1;
  PropertyTween<Vec3>::rewind();
}

}  // namespace engine::tween
