#pragma once
// A named picture. The name is data the game can read (an item's icon is found by its sprite's
// name); the renderer looks the picture up in its atlas by the same name.

#include <map>
#include <memory>
#include <string>

#include "engine/core/math.hpp"

namespace engine {

struct Sprite {
  std::string name;
  Vec2 size_px{128, 128};       // the picture's size in pixels
  float pixels_per_unit = 100;  // world units = pixels / pixels_per_unit
  Vec2 pivot{0.5f, 0.5f};
  Vec2 world_size() const { return size_px / pixels_per_unit; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Every sprite of the run by name. Art loaders register pictures here; game code asks by name.
class SpriteLibrary {
 public:
  SpritePtr get(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
  }
  // Returns the registered sprite, creating a default-sized one when the name is new.
  SpritePtr get_or_add(const std::string& name, Vec2 size_px = {128, 128}) {
    auto& slot = sprites_[name];
    if (!slot) slot = std::make_shared<Sprite>(Sprite{name, size_px});
    return slot;
  }
  void add(Sprite sprite) {
    std::string name = sprite.name;  // the move below is sequenced before the subscript
    sprites_[std::move(name)] = std::make_shared<Sprite>(std::move(sprite));
  }
  const std::map<std::string, SpritePtr>& all() const { return sprites_; }

 private:
  std::map<std::string, SpritePtr> sprites_;
};

}  // namespace engine
