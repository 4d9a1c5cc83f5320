#pragma once
// The level list's scroll controller: glides the list so a chosen card comes into view.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/rect_transform.hpp"

class contentViewHandlerScript : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> viewport;
  engine::Ref<engine::ui::RectTransform> content;
  bool vertical = true;
  bool horizontal = false;

  // The content moves to minus the sum of the viewport's and the target's local positions on the
  // configured axes, over one second.
  void GetSnapToPositionToBringChildIntoView(engine::ui::RectTransform& target);
};
