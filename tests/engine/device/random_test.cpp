/*
 * Pins down the number generator: the bounds of its integer and float ranges, its repeatability
 * from a seed, and its pick and shuffle helpers. Integer ranges leave out the upper bound and
 * float ranges include it. All seeds are fixed, so checks that look statistical give the same
 * result on each run.
 */
#include "engine/device/random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>
#include <vector>

using engine::Random;

TEST(Random, IntegerRangeNeverReachesItsUpperBound) {
  Random random(7);
  std::set<int> seen;
  // 2000 draws over three values make it practically certain that each one turns up.
  for (int i = 0; i < 2000; ++i) seen.insert(random.range(0, 3));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(random.range(5, 6), 5);
  EXPECT_EQ(random.range(4, 4), 4) << "an empty range gives its lower bound";
  EXPECT_EQ(random.range(9, 2), 9);
  for (int i = 0; i < 200; ++i) {
    const int v = random.range(-5, -2);
    EXPECT_GE(v, -5);
    EXPECT_LT(v, -2);
  }
}

TEST(Random, IntegerRangeCoversTheWholeIntSpan) {
  Random random(3);
  for (int i = 0; i < 200; ++i) {
    // The width of this range, 2^32 - 1, does not fit in an int, so computing it in int would
    // overflow.
    const int v = random.range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
  }
}

TEST(Random, FloatRangeIncludesBothBounds) {
  Random random(11);
  float lowest = 2, highest = -1;
  for (int i = 0; i < 200000; ++i) {
    const float v = random.range(0.f, 1.f);
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  // About 200 of the 200000 draws should fall within 0.001 of each end.
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
  EXPECT_EQ(random.range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(random.range(3.f, 1.f), 3.f);
}

TEST(Random, FloatRangeReachesItsBoundsExactly) {
  // Seeds whose first draw is all ones and all zeros (found by search): the ends of a float range
  // are reachable, not just approached.
  EXPECT_EQ(Random(3138459).range(-4.f, 10.f), 10.f);
  EXPECT_EQ(Random(3138459).value(), 1.f);
  EXPECT_EQ(Random(5322908).range(-4.f, 10.f), -4.f);
}

TEST(Random, SameSeedSameSequence) {
  auto draw = [](Random& r) {
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
      // A double holds these integers and floats exactly, so the sequences can be compared with
      // ==.
      out.push_back(r.range(0, 1000));
      out.push_back(r.range(-1.f, 1.f));
      out.push_back(r.value());
    }
    return out;
  };
  Random a(42), b(42), c(43);
  const auto first = draw(a);
  EXPECT_EQ(first, draw(b));
  EXPECT_NE(first, draw(c));
  a.seed(42);
  EXPECT_EQ(first, draw(a)) << "reseeding restarts the sequence";
}

TEST(Random, KnownSequenceForSeedStaysTheSame) {
  // Saved scenarios and bug reports replay only while this sequence holds.
  Random random(2026);
  std::vector<int> drawn;
  for (int i = 0; i < 8; ++i) drawn.push_back(random.range(0, 100));
  // Any change to the generator or to how a draw is mapped onto a range breaks this list, even if
  // the results stay just as random.
  EXPECT_EQ(drawn, (std::vector<int>{1, 20, 41, 6, 74, 61, 84, 57}));
}

TEST(Random, PickAndShuffle) {
  Random random(5);
  const std::vector<int> empty;
  EXPECT_EQ(random.pick(empty), nullptr);
  const std::vector<int> one{9};
  EXPECT_EQ(*random.pick(one), 9);

  std::vector<int> items(20);
  std::iota(items.begin(), items.end(), 0);
  auto shuffled = items;
  random.shuffle(shuffled);
  EXPECT_NE(shuffled, items);
  EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), items.begin()));

  // Repeats the pick from one item but not the one from the empty list. The shuffles still match,
  // so picking from nothing leaves the sequence where it was.
  Random again(5);
  (void)again.pick(one);
  auto replay = items;
  again.shuffle(replay);
  EXPECT_EQ(replay, shuffled);
}
