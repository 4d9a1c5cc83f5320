#pragma once
// The nine places a text or a block of laid-out children can sit in a box.

#include "engine/core/math.hpp"

namespace engine::ui {

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// Where the alignment sits in a unit box, y up: UpperLeft is (0, 1), LowerRight is (1, 0).
constexpr Vec2 alignment_fraction(Alignment a) {
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, 1.f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine::ui
