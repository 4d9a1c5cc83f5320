#pragma once
// Tweens that swing around the value they start from and come back to rest exactly on it.

#include "engine/tween/property_tween.hpp"

namespace engine::tween {

// A decaying swing towards `punch` and back, with backswings scaled by the elasticity.
class PunchTween : public PropertyTween<Vec3> {
 public:
  PunchTween(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch, double duration,
             int vibrato, float elasticity);

 protected:
  void apply(double loop, double p) override;

 private:
  int vibrato_;
  float elasticity_;
};

// Jumps between random points whose distance from the start fades to nothing. The path is drawn
// waypoint by waypoint as time reaches them, so the shake is the same at any frame rate.
class ShakeTween : public PropertyTween<Vec3> {
 public:
  enum class Channel { XY, Z };
  ShakeTween(std::function<Vec3()> get, std::function<void(Vec3)> set, Channel channel, double duration,
             float strength, int vibrato, float randomness);

 protected:
  void apply(double loop, double p) override;
  void rewind() override;

 private:
  void reset_path();
  void next_waypoint();

  Channel channel_;
  float strength_;
  float randomness_;
  int segments_;
  int segment_ = -1;
  double path_loop_ = -1;
  float angle_ = 0;
  Vec2 from_, to_;
};

}  // namespace engine::tween
