#pragma once
// Clips everything below its element to the element's rectangle, for drawing and for pointers
// alike (a scroll view's viewport has one).

#include "engine/core/component.hpp"

namespace engine::ui {

class RectMask : public Component {};

}  // namespace engine::ui
