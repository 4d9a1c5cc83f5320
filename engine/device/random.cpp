#include "engine/device/random.hpp"

namespace engine {

// Rejection sampling: plain modulo would favour the low values of ranges that do not divide 2^64.
std::uint64_t Random::below(std::uint64_t bound) {
  if (bound == 0) return 0;
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  std::uint64_t x = bits_();
  while (x >= limit) x = bits_();
  return x % bound;
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(below(span)));
}

float Random::value() {
  // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes both 0 and 1 reachable.
  constexpr float steps = static_cast<float>((1u << 24) - 1);
  return static_cast<float>(bits_() >> 40) / steps;
}

float Random::range(float min, float max) {
  if (max < min) return min;
  // Weighted form: exact at both ends and no overflow for ranges wider than the float range.
  const float t = value();
  const float v = min * (1 - t) + max * t;
  return v < min ? min : v > max ? max : v;
}

std::size_t Random::index(std::size_t count) { return static_cast<std::size_t>(below(count)); }

}  // namespace engine
