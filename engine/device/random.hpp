#pragma once
// The one random generator of the whole game. Every draw comes from here so that a run with the
// same seed makes the same choices: scenarios and bug reports replay exactly.
//
// Integer ranges exclude their upper bound, float ranges include it. The mapping from raw bits
// to ranges is our own rather than the standard distributions, whose output differs between
// standard libraries.

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace engine {

class Random {
 public:
  static constexpr std::uint64_t default_seed = 20260105;

  explicit Random(std::uint64_t seed = default_seed) : bits_(seed) {}

  void seed(std::uint64_t seed) { bits_.seed(seed); }

  // In [min, max); min when the range is empty.
  int range(int min, int max);
  // In [min, max]; min when max < min.
  float range(float min, float max);
  // In [0, 1].
  float value();
  // An index in [0, count); 0 when count is 0.
  std::size_t index(std::size_t count);

  // A random element, or null for an empty list.
  template <class T>
  const T* pick(const std::vector<T>& items) {
    return items.empty() ? nullptr : &items[index(items.size())];
  }
  template <class T>
  void shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[index(i)]);
  }

 private:
  std::uint64_t below(std::uint64_t bound);

  std::mt19937_64 bits_;
};

}  // namespace engine
