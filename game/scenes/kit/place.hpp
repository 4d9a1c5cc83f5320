#pragma once
// Where a piece of the interface sits in its parent. Every piece of the kit takes one: either
// anchored at a point of the parent with a size and an offset, or stretched over the parent with
// an inset, so full-screen layers take their size from the canvas rather than from numbers.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace kit {

// Named points of the parent's rectangle for anchors and pivots.
namespace at {
inline constexpr engine::Vec2 centre{0.5f, 0.5f};
inline constexpr engine::Vec2 top{0.5f, 1};
inline constexpr engine::Vec2 bottom{0.5f, 0};
inline constexpr engine::Vec2 left{0, 0.5f};
inline constexpr engine::Vec2 right{1, 0.5f};
inline constexpr engine::Vec2 top_left{0, 1};
inline constexpr engine::Vec2 top_right{1, 1};
inline constexpr engine::Vec2 bottom_left{0, 0};
inline constexpr engine::Vec2 bottom_right{1, 0};
}  // namespace at

struct Place {
  engine::Vec2 anchor = at::centre;
  engine::Vec2 size{100, 100};
  // From the anchor to the pivot.
  engine::Vec2 position{};
  engine::Vec2 pivot = at::centre;
  // Stretched over the parent, `inset` in from each edge; anchor, size and position are unused.
  bool stretch = false;
  float inset = 0;
};

// The canvas's reference size: widths and heights of full-screen strips are measured against it.
inline constexpr engine::Vec2 screen = engine::ui::Canvas::default_reference_resolution;

// The whole of the parent, or the parent less a margin.
inline Place fill(float inset = 0) { return Place{.stretch = true, .inset = inset}; }

// Makes a strip placed along the parent's upper or lower edge take the parent's whole width, so
// screens wider than the reference have no gaps at its ends.
inline void span_width(engine::ui::RectTransform& strip) {
  strip.anchor_min.x = 0;
  strip.anchor_max.x = 1;
  strip.size_delta.x = 0;
}

// A new element under `parent` placed as `place` says.
engine::ui::RectTransform* element(engine::GameObject& parent, const std::string& name, const Place& place = {});

}  // namespace kit
