#pragma once
// The retry of a failed full-screen load: each retry waits 2^min(6, n) seconds of game time, n
// counting every retry of the run — 2, 4, 8, 16, 32, 64, 64, … — and the count is never reset,
// so a network that failed six times waits the longest from then on, even after it filled.

#include <functional>

struct LoadBackOff {
  static constexpr int longest_exponent = 6;

  int retryAttempt = 0;
  double retryDelay = 0;

  // Counts the retry and answers how long it waits.
  double next_delay();
  // Runs `load` once that delay has passed on the game clock; each call schedules its own load.
  void retry(std::function<void()> load);
};
