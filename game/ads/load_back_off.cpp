#include "game/ads/load_back_off.hpp"

#include <algorithm>
#include <cmath>

#include "game/ads/orvanta.hpp"

double LoadBackOff::next_delay() {
  ++retryAttempt;
  retryDelay = std::pow(2.0, std::min(longest_exponent, retryAttempt));
  return retryDelay;
}

// The facade lives for the whole run, so a retry outlives the scene that caused it.
void LoadBackOff::retry(std::function<void()> load) { Orvanta::Instance().invoke_after(next_delay(), std::move(load)); }
