/*
 * Folds the groups from the root down to an object into one state, each group combined with the
 * result above it.
 */
#include "engine/ui/canvas_group.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/element_parts.hpp"

namespace engine::ui {

GroupState GroupState::under(const CanvasGroup& group) const {
  if (!group.enabled()) return *this;
  // Starting from a fresh state drops everything above: alpha 0.5 under 0.5 gives 0.25, but 0.5
  // when parents are ignored.
  const GroupState above = group.ignore_parent_groups ? GroupState{} : *this;
  return {above.alpha * group.alpha, above.interactable && group.interactable,
          above.blocks_raycasts && group.blocks_raycasts};
}

GroupState group_state(const GameObject& object) {
  std::vector<const GameObject*> chain;
  for (const GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
  GroupState state;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (auto* g : parts_of(**it).groups) state = state.under(*g);
  return state;
}

}  // namespace engine::ui
