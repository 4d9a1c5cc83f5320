#pragma once
// An engine stepping real frames with the tween service running, and a few objects to animate.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tween.hpp"

namespace tween_test {

inline constexpr double frame = 1.0 / 60;

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::log::add_sink(ring); }
  void TearDown() override { engine::log::remove_sink(ring); }

  void frames(int n, double dt = frame) {
    for (int i = 0; i < n; ++i) engine.step(dt);
  }
  // Whole frames covering `s` seconds.
  void seconds(double s, double dt = frame) { frames(static_cast<int>(std::lround(s / dt)), dt); }
  engine::tween::TweenManager& manager() { return engine.service<engine::tween::TweenManager>(); }
  bool logged(std::string_view text) const { return ring->contains_since(0, text); }

  std::shared_ptr<engine::log::RingSink> ring = std::make_shared<engine::log::RingSink>();
  engine::Engine engine;
  engine::GameObject* box = engine.create("box");
  engine::GameObject* ball = engine.create("ball");
};

}  // namespace tween_test
