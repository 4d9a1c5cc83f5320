#pragma once
// Screen rectangles in layout checks: whether one lies inside another, with half a pixel of
// slack for rounding.

#include "engine/core/math.hpp"

namespace game_test {

inline bool inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float slack = 0.5f;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
         inner.y + inner.h <= outer.y + outer.h + slack;
}

}  // namespace game_test
