#pragma once
// The easing curves tweens shape their progress with.

namespace engine::tween {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr int ease_count = static_cast<int>(Ease::InOutBounce) + 1;

// Progress `t` in [0, 1] (clamped) shaped by the curve. Every curve maps 0 to exactly 0 and 1 to
// exactly 1, so a tween always starts and lands on its end values; back and elastic curves
// overshoot in between.
float evaluate(Ease ease, float t);

// "OutBack" and friends, for logs and test names.
const char* ease_name(Ease ease);

}  // namespace engine::tween
