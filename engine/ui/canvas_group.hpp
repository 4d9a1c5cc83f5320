#pragma once
// Fades and switches off a whole subtree of the interface at once: alpha multiplies down the
// hierarchy, and one non-interactable or non-blocking group turns that off for everything below
// (unless a group below ignores its parents). Like every interface part, a group counts only on an
// element (an object with a RectTransform).

#include "engine/core/component.hpp"

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
  bool ignore_parent_groups = false;
};

// What the groups on an object and above it add up to.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;

  // The state below `group`, given the state above it. Disabled groups change nothing.
  GroupState under(const CanvasGroup& group) const;
};

GroupState group_state(const GameObject& object);

}  // namespace engine::ui
