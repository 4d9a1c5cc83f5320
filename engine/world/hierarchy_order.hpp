#pragma once
// Hierarchy order: scenes in load order with the kept scene last, within a scene its roots in
// order, each object before its children, siblings in sibling order. Later objects are drawn on
// top, so they also win ties when the player taps overlapping things.

#include <cstddef>
#include <unordered_map>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::world {

bool comes_before_in_hierarchy(const GameObject& a, const GameObject& b);

// Position of every object in one walk, for ordering many objects at once.
std::unordered_map<const GameObject*, std::size_t> hierarchy_positions(const Engine& engine);

}  // namespace engine::world
