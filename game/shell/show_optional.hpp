#pragma once
// Shows or hides an object a panel refers to, when it has one: panels built without an optional
// piece (an indicator, a dialog root) work all the same.

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

inline void show_optional(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->set_active(shown);
}
