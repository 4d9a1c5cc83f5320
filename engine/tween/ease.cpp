/*
 * Shapes a tween's progress: evaluate() pins both ends, and curve() picks the formula for what
 * lies strictly between them. The power and bounce helpers serve the curves that share one shape.
 * Out curves are their in curves mirrored, and in-out curves ease in over the first half and out
 * over the second. Nothing here keeps state between calls.
 */
#include "engine/tween/ease.hpp"

#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double back_overshoot = 1.70158;
// About 2.595. A larger pull than the one-sided curves use, because each half of InOutBack has
// only half the range to show it.
constexpr double back_in_out_overshoot = back_overshoot * 1.525;

double power_in(double t, int n) { return std::pow(t, n); }
double power_out(double t, int n) { return 1 - std::pow(1 - t, n); }
// The halves meet at 0.5: for n = 3, 4 · 0.125 and 1 − 1/2 both give 0.5. The factor 2^(n−1) is
// what makes them join.
double power_in_out(double t, int n) {
  return t < 0.5 ? std::pow(2, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

// Four parabolas of the same steepness, each recentred on its own lowest point. Since n is d
// squared, the first reaches 1 at t = 1/d (about 0.364). The later ones dip to 0.75, 0.9375 and
// 0.984375 and climb back to 1, so the curve has no jumps where the branches change.
double bounce_out(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

double curve(Ease ease, double t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::OutSine: return std::sin(t * pi / 2);
    case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
    case Ease::InQuad: return power_in(t, 2);
    case Ease::OutQuad: return power_out(t, 2);
    case Ease::InOutQuad: return power_in_out(t, 2);
    case Ease::InCubic: return power_in(t, 3);
    case Ease::OutCubic: return power_out(t, 3);
    case Ease::InOutCubic: return power_in_out(t, 3);
    case Ease::InQuart: return power_in(t, 4);
    case Ease::OutQuart: return power_out(t, 4);
    case Ease::InOutQuart: return power_in_out(t, 4);
    case Ease::InQuint: return power_in(t, 5);
    case Ease::OutQuint: return power_out(t, 5);
    case Ease::InOutQuint: return power_in_out(t, 5);
    case Ease::InExpo: return std::pow(2, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo: return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    // The circle curves rely on t staying within 0 to 1; beyond it the root would be of a negative
    // number.
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                     : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    // Dips below 0 before rising: t = 0.5 gives about −0.088.
    case Ease::InBack: return (back_overshoot + 1) * t * t * t - back_overshoot * t * t;
    case Ease::OutBack: {
      const double u = t - 1;
      return 1 + (back_overshoot + 1) * u * u * u + back_overshoot * u * u;
    }
    case Ease::InOutBack: {
      constexpr double c = back_in_out_overshoot;
      return t < 0.5 ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                     : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
    }
    case Ease::InElastic: return -std::pow(2, 10 * t - 10) * std::sin((10 * t - 10.75) * (2 * pi / 3));
    case Ease::OutElastic: return std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * (2 * pi / 3)) + 1;
    case Ease::InOutElastic: {
      const double s = std::sin((20 * t - 11.125) * (2 * pi / 4.5));
      return t < 0.5 ? -(std::pow(2, 20 * t - 10) * s) / 2 : (std::pow(2, -20 * t + 10) * s) / 2 + 1;
    }
    case Ease::InBounce: return 1 - bounce_out(1 - t);
    case Ease::OutBounce: return bounce_out(t);
    case Ease::InOutBounce:
      // Each half runs a full bounce at double speed and half height: t = 0.25 takes
      // bounce_out(0.5) = 0.765625 and gives about 0.117.
      return t < 0.5 ? (1 - bounce_out(1 - 2 * t)) / 2 : (1 + bounce_out(2 * t - 1)) / 2;
  }
  return t;
}

}  // namespace

// The negated test also sends NaN to 0, so curve() sees neither NaN nor an end point.
float evaluate(Ease ease, float t) {
  // The formulas only come close to 0 and 1 at the ends (cos(pi/2) is not 0 in floating point);
  // pinning the ends is what lets a finished tween sit exactly on its end value.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return static_cast<float>(curve(ease, t));
}

const char* ease_name(Ease ease) {
  // Indexed by the enum's number, so the names must stay in the order of Ease.
  static constexpr const char* names[ease_count] = {
      "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
      "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
      "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
      "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
      "InBounce",  "OutBounce",  "InOutBounce"};
  const int i = static_cast<int>(ease);
  return i >= 0 && i < ease_count ? names[i] : "Unknown";
}

}  // namespace engine::tween
