#pragma once
// The step these tests drive the engine with: one frame at sixty frames a second.
inline constexpr double kFrame = 1.0 / 60;
