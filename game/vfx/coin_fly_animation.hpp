#pragma once
// The small coin that rises from a find's tap point and fades away.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

class CoinFlyAnimation : public engine::Component {
 public:
  static constexpr float rise = 100;
  static constexpr double rise_seconds = 0.8;
  static constexpr double fade_delay = 0.4;
  static constexpr double fade_seconds = 1;

  void AnimateCoins(engine::Vec3 startpos);
};
