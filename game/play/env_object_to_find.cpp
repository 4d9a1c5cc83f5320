/*
 * Builds the stored key of an item and, in regular mode, switches off on its first frame an item
 * that was found earlier.
 */
#include "game/play/env_object_to_find.hpp"

#include "engine/core/engine.hpp"
#include "engine/device/random.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/prefs.hpp"

std::string taken_key(const engine::GameObject& item) {
  const engine::GameObject* parent = item.parent();
  const engine::GameObject* grandparent = parent ? parent->parent() : nullptr;
  const std::string prefix = grandparent ? grandparent->name() : std::string();
  // Item "Cup" at sibling index 3 under grandparent "Area1" gives "Area1_Cup3_IsTaken". Renaming
  // or reordering objects changes the key, so finds stored under the old one no longer match.
  return prefix + "_" + item.name() + std::to_string(item.sibling_index()) + "_IsTaken";
}

void Env_ObjectToFind::on_first_frame() {
  ObjectsProperties.spriteRenderer = game_object().get_component<engine::world::SpriteRenderer>();
  // Replaces the duration read from the level data.
  ObjectsProperties.duration = engine().service<engine::Random>().range(0.75f, 1.25f);
  if (!IsFindAble || GameManager::current_mode() != GameMode::Regular) return;
  Id = taken_key(game_object());
  if (prefs::ensure_int(Id, 0) != 0) {
    IsTaken = true;
    game_object().set_active(false);
  } else {
    IsTaken = false;
  }
}
