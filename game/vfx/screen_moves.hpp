#pragma once
// Moves of interface elements between screen points (pixels, origin bottom-left), the space in
// which taps, world-to-screen projections and widget positions all meet.

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"

namespace screen_moves {

// Moves the element's pivot to `end` in screen pixels over `seconds`.
engine::tween::TweenPtr move_to(engine::ui::RectTransform& element, engine::Vec2 end, double seconds);
// Follows `target`'s pivot while it moves: the end point is read again every frame.
engine::tween::TweenPtr move_to(engine::ui::RectTransform& element, engine::ui::RectTransform& target,
                                double seconds);

}  // namespace screen_moves
