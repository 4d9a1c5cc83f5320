/*
 * Tells which of two objects comes first in hierarchy order, and numbers all objects of an engine
 * in one walk. The pair test builds both paths down from the root and decides at the first place
 * they differ, by scene, by root order or by sibling order. Each call allocates two paths and may
 * scan a sibling list.
 */
#include "engine/world/hierarchy_order.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/engine.hpp"

namespace engine::world {
namespace {

std::vector<const GameObject*> chain_from_root(const GameObject& o) {
  std::vector<const GameObject*> chain;
  for (const GameObject* at = &o; at; at = at->parent()) chain.push_back(at);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

// Two siblings in one pass over their list: whichever turns up first.
bool sibling_before(const GameObject& a, const GameObject& b) {
  // Without a parent or a scene there is no list to search.
  if (!a.parent() && !a.scene()) return false;
  const auto& list = a.parent() ? a.parent()->children() : a.scene()->roots();
  for (const GameObject* o : list) {
    if (o == &a) return true;
    if (o == &b) return false;
  }
  return false;
}

int scene_position(const GameObject& o) {
  const auto scenes = o.engine().scenes().loaded();
  const auto it = std::find(scenes.begin(), scenes.end(), o.scene());
  // A scene missing from the loaded list gets the list's size, and so ranks after every loaded
  // one.
  return static_cast<int>(it - scenes.begin());
}

}  // namespace

bool comes_before_in_hierarchy(const GameObject& a, const GameObject& b) {
  if (&a == &b) return false;
  const auto ca = chain_from_root(a), cb = chain_from_root(b);
  if (ca.front() != cb.front()) {
    const int sa = scene_position(*ca.front()), sb = scene_position(*cb.front());
    if (sa != sb) return sa < sb;
    return sibling_before(*ca.front(), *cb.front());
  }
  // The roots are known to be equal here. Paths R, A, B and R, A, C stop at i = 2, where B and C
  // are compared as siblings.
  std::size_t i = 1;
  while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
  if (i == ca.size()) return true;  // a is an ancestor of b
  if (i == cb.size()) return false;
  return sibling_before(*ca[i], *cb[i]);
}

std::unordered_map<const GameObject*, std::size_t> hierarchy_positions(const Engine& engine) {
  std::unordered_map<const GameObject*, std::size_t> positions;
  positions.reserve(engine.object_count());
  // The size is read before the insertion, so the first object visited gets 0.
  engine.for_each_object([&](GameObject& o) { positions.emplace(&o, positions.size()); });
  return positions;
}

}  // namespace engine::world
