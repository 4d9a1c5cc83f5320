#pragma once
// One findable item of a level: whether it was found, and its stored taken key.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/sprite.hpp"
#include "game/play/sprite_renderer_data.hpp"

namespace engine {
class GameObject;
}

// The stored key of an item's found state: its grandparent's name, its own name and its place
// among its siblings, so two items of one kind under one parent never share a key.
std::string taken_key(const engine::GameObject& item);

class Env_ObjectToFind : public engine::Component {
 public:
  bool IsTaken = false;
  bool IsFindAble = true;
  std::string Id;
  SpriteRendererData ObjectsProperties;
  engine::SpritePtr HighResItemIconForUIBar;

 protected:
  void on_first_frame() override;
};
