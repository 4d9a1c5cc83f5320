#pragma once
// Templates for object hierarchies. A Prefab builds a fresh copy each time it is instantiated;
// its components get their created/shown calls only after the whole copy is built and wired,
// as they would when a copy of scene data appears.

#include <functional>
#include <utility>

#include "engine/core/engine.hpp"

namespace engine {

class Prefab {
 public:
  using Factory = std::function<GameObject*(Engine&, GameObject* parent)>;

  Prefab() = default;
  explicit Prefab(Factory factory) : factory_(std::move(factory)) {}

  explicit operator bool() const { return static_cast<bool>(factory_); }

  // The new root, under `parent` (or at the root of the active scene); null when empty.
  GameObject* instantiate(GameObject* parent = nullptr) const {
    if (!factory_) return nullptr;
    Engine& e = Engine::current();
    Engine::Batch batch(e);
    return factory_(e, parent);
  }

 private:
  Factory factory_;
};

}  // namespace engine
