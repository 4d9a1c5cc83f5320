#pragma once
// An engine with one portrait canvas on a reference-sized screen, and calls that act as a
// finger would: every pointer event is delivered by a real frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace ui_test {

inline constexpr double frame = 1.0 / 60;

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::add_sink(ring);
    engine.screen().set_size(1080, 1920);
    canvas = engine::ui::create_canvas(engine, "Canvas");
  }
  void TearDown() override { engine::log::remove_sink(ring); }

  void frames(int n, double dt = frame) {
    for (int i = 0; i < n; ++i) engine.step(dt);
  }
  void pointer(engine::PointerEvent::Type type, engine::Vec2 at, int id = 0) {
    engine.input().queue_pointer({type, id, at});
    frames(1);
  }
  void down(engine::Vec2 at, int id = 0) { pointer(engine::PointerEvent::Type::Down, at, id); }
  void move(engine::Vec2 at, int id = 0) { pointer(engine::PointerEvent::Type::Move, at, id); }
  void up(engine::Vec2 at, int id = 0) { pointer(engine::PointerEvent::Type::Up, at, id); }
  void tap(engine::Vec2 at) {
    down(at);
    up(at);
  }
  // A finger dragged from `from` to `to` in `steps` frames, then lifted.
  void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
    down(from);
    for (int i = 1; i <= steps; ++i)
      move(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    up(to);
  }

  // A child element of `parent` (the canvas when null) at `size`, centred unless moved.
  engine::ui::RectTransform* element(std::string name, engine::Vec2 size,
                                     engine::GameObject* parent = nullptr) {
    auto* rt = engine::ui::create_element(parent ? *parent : canvas->game_object(), std::move(name));
    rt->size_delta = size;
    return rt;
  }

  bool logged(std::string_view text) const { return ring->contains_since(0, text); }

  std::shared_ptr<engine::log::RingSink> ring = std::make_shared<engine::log::RingSink>();
  engine::Engine engine;
  engine::ui::Canvas* canvas = nullptr;
};

// Rectangles compared to a tolerance that absorbs float rounding through nested matrices.
inline ::testing::AssertionResult near_rect(engine::Rect actual, engine::Rect expected, float tol = 0.01f) {
  const bool ok = std::abs(actual.x - expected.x) <= tol && std::abs(actual.y - expected.y) <= tol &&
                  std::abs(actual.w - expected.w) <= tol && std::abs(actual.h - expected.h) <= tol;
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got {" << actual.x << ", " << actual.y << ", " << actual.w << ", " << actual.h << "}, expected {"
         << expected.x << ", " << expected.y << ", " << expected.w << ", " << expected.h << "}";
}

inline ::testing::AssertionResult near_point(engine::Vec2 actual, engine::Vec2 expected, float tol = 0.01f) {
  if (std::abs(actual.x - expected.x) <= tol && std::abs(actual.y - expected.y) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << "), expected ("
                                       << expected.x << ", " << expected.y << ")";
}

}  // namespace ui_test
