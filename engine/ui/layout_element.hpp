#pragma once
// What an element asks of the layout group it sits in.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine::ui {

class RectTransform;

class LayoutElement : public Component {
 public:
  // Left where it is by the group and not counted.
  bool ignore_layout = false;
  // Negative means "not set": the element's content decides (and the minimum is 0).
  float min_width = -1;
  float min_height = -1;
  float preferred_width = -1;
  float preferred_height = -1;
};

// The least an element may be squeezed to when a group that controls its size runs out of room.
Vec2 min_size(const RectTransform& element);

// The size an element would like, per axis: a LayoutElement's setting, else what its own layout
// group needs, else its graphic's natural size (sprite pixels, text extent), else its current size;
// never less than its minimum.
Vec2 preferred_size(const RectTransform& element);

// Whether a layout group places this element (it is active and does not ignore layout).
bool takes_part_in_layout(const RectTransform& element);

}  // namespace engine::ui
