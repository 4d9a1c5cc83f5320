#pragma once
// The single live copy of a script that others reach through a static accessor: remembered when
// it is created, found among the live objects otherwise, and made bare (kept across scene
// changes) for callers that need one when the scene holds none.

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

template <class T>
T* find_live_instance(engine::Ref<T>& slot) {
  if (T* known = slot.get()) return known;
  engine::Engine* e = engine::Engine::current_or_null();
  if (!e) return nullptr;
  T* found = nullptr;
  e->for_each_object([&found](engine::GameObject& object) {
    if (!found && !object.pending_destroy()) found = object.get_component<T>();
  });
  slot = found;
  return found;
}

template <class T>
T& live_instance_or_bare(engine::Ref<T>& slot, const char* object_name) {
  if (T* found = find_live_instance(slot)) return *found;
  engine::Engine& e = engine::current_engine();
  engine::GameObject* holder = e.create(object_name);
  e.keep_across_loads(holder);
  T* made = holder->add_component<T>();
  slot = made;
  return *made;
}
