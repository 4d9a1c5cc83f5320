/*
 * Checks the easing curves as plain functions through evaluate(), with no engine or clock
 * involved. The tests start from what holds for the whole enum, the pinned ends, and then narrow
 * to exact midpoints, the symmetry between In and Out curves and the size of the overshoot. Loops
 * name the curve under test with SCOPED_TRACE, so a failure inside a shared loop still tells which
 * curve broke.
 */
#include "engine/tween/ease.hpp"

#include <gtest/gtest.h>

using engine::tween::Ease;
using engine::tween::ease_count;
using engine::tween::ease_name;
using engine::tween::evaluate;

namespace {

// Relies on the enumerators being numbered without gaps from 0 to ease_count - 1; a gap would hand
// evaluate() a value that names no curve.
Ease ease_at(int i) { return static_cast<Ease>(i); }

}  // namespace

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndApproachesBothEnds) {
  for (int i = 0; i < ease_count; ++i) {
    const Ease e = ease_at(i);
    SCOPED_TRACE(ease_name(e));
    EXPECT_EQ(evaluate(e, 0), 0.f);
    EXPECT_EQ(evaluate(e, 1), 1.f);
    // Time outside 0 to 1 is clamped, not extrapolated: -0.5 gives the start and 3 gives the end.
    EXPECT_EQ(evaluate(e, -0.5f), 0.f);
    EXPECT_EQ(evaluate(e, 3), 1.f);
    // The ends are pinned; the formula itself must also arrive there, or tweens would jump. The
    // circular curves meet one end with a vertical tangent (a square root), so they are still over
    // a percent away a ten-thousandth short of it: look closer than that.
    EXPECT_NEAR(evaluate(e, 1e-6f), 0.f, 0.01f);
    EXPECT_NEAR(evaluate(e, 1 - 1e-6f), 1.f, 0.01f);
  }
}

TEST(EaseTest, MidpointsMatchTheCurvesShapes) {
  struct Case {
    Ease ease;
    float at_half;
  };
  // Worked from the formulas at t = 0.5: InQuad is 0.5 squared, 0.25, and OutQuad is 1 - 0.25.
  // InExpo is 2 to the power -5, 0.03125. The Back and Elastic rows lie outside 0 to 1 on purpose.
  const Case cases[] = {
      {Ease::Linear, 0.5f},          {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
      {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},     {Ease::InQuart, 0.0625f},
      {Ease::InQuint, 0.03125f},     {Ease::InSine, 0.2928932f},   {Ease::OutSine, 0.7071068f},
      {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},    {Ease::InCirc, 0.1339746f},
      {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},  {Ease::InElastic, -0.015625f},
      {Ease::OutElastic, 1.015625f}, {Ease::OutBounce, 0.765625f}, {Ease::InBounce, 0.234375f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ease_name(c.ease));
    EXPECT_NEAR(evaluate(c.ease, 0.5f), c.at_half, 1e-5f);
  }
  for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                 Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
    SCOPED_TRACE(ease_name(e));
    EXPECT_NEAR(evaluate(e, 0.5f), 0.5f, 1e-5f);
  }
}

TEST(EaseTest, OutCurvesMirrorTheirInCurves) {
  const std::pair<Ease, Ease> pairs[] = {
      {Ease::InSine, Ease::OutSine},   {Ease::InQuad, Ease::OutQuad},   {Ease::InCubic, Ease::OutCubic},
      {Ease::InQuart, Ease::OutQuart}, {Ease::InQuint, Ease::OutQuint}, {Ease::InExpo, Ease::OutExpo},
      {Ease::InCirc, Ease::OutCirc},   {Ease::InBack, Ease::OutBack},   {Ease::InBounce, Ease::OutBounce},
  };
  for (const auto& [in, out] : pairs) {
    SCOPED_TRACE(ease_name(out));
    // For InQuad at t = 0.1 the mirror reads 1 - 0.9 * 0.9 = 0.19, which OutQuad must give at 0.1.
    for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f})
      EXPECT_NEAR(evaluate(out, t), 1 - evaluate(in, 1 - t), 1e-5f);
  }
}

TEST(EaseTest, OvershootingCurvesLeaveTheRangeOnTheirSide) {
  auto extreme = [](Ease e, bool highest) {
    // Starts beyond anything the tested curves reach, so the first sample replaces it. The ends
    // are left out of the sampling because they are pinned.
    float best = highest ? -10.f : 10.f;
    for (int i = 1; i < 1000; ++i) {
      const float v = evaluate(e, i / 1000.f);
      best = highest ? std::max(best, v) : std::min(best, v);
    }
    return best;
  };
  EXPECT_GT(extreme(Ease::OutBack, true), 1.05f);  // the pop-up's overshoot
  EXPECT_LT(extreme(Ease::InBack, false), -0.05f);
  EXPECT_GT(extreme(Ease::OutElastic, true), 1.1f);
  for (Ease e : {Ease::OutBounce, Ease::OutQuad, Ease::InOutSine}) {
    SCOPED_TRACE(ease_name(e));
    EXPECT_LE(extreme(e, true), 1.f);
    EXPECT_GE(extreme(e, false), 0.f);
  }
}
