/*
 * Makes a fixed set of hidden copies of three prefabs and lends them out by switching them active.
 * The lookups call fill() first, so a request may come before the first frame. An icon stays out
 * until ReturnHiddenObject or turnEveryHiddentFalse brings it back, while an effect is hidden
 * again by a timer. The active flag marks a copy as in use, and free_hint_ shortens the search for
 * icons.
 */
#include "game/play/object_pool.hpp"

#include <algorithm>

#include "game/play/sv_object_icon.hpp"

namespace {
constexpr const char* returned_icon_name = "HiddenObjectReturned";
}

void ObjectPool::on_created() {
  if (!Instance) Instance = this;
}

void ObjectPool::on_destroyed() {
  if (Instance == this) Instance = nullptr;
}

void ObjectPool::fill() {
  if (filled_) return;
  // Set before copying, so the pool is filled once: a missing prefab leaves its list empty and
  // later calls do not retry.
  filled_ = true;
  auto copies = [this](const engine::Prefab& prefab, int count, engine::GameObject* parent,
                       std::vector<engine::Ref<engine::GameObject>>& into) {
    if (!prefab) return;
    for (int i = 0; i < count; ++i) {
      engine::GameObject* copy = prefab.instantiate(parent);
      // A failed copy ends the batch, leaving a shorter pool.
      if (!copy) return;
      copy->set_active(false);
      into.emplace_back(copy);
    }
  };
  copies(SwordHitObj, amountToPoolEach, &game_object(), SwordHitObjects);
  copies(PoofObj, amountToPoolEach, &game_object(), PoofObjects);
  std::vector<engine::Ref<engine::GameObject>> icons;
  engine::GameObject* icon_parent = PoolContainer ? PoolContainer.get() : &game_object();
  copies(HiddenObj, amountOfPoolForHiddenObjects, icon_parent, icons);
  for (const auto& object : icons)
    if (auto* icon = object->get_component<SV_ObjectIcon>()) HiddenObjects.emplace_back(icon);
}

SV_ObjectIcon* ObjectPool::GetHiddenObject() {
  fill();
  for (std::size_t i = free_hint_; i < HiddenObjects.size(); ++i) {
    SV_ObjectIcon* icon = HiddenObjects[i].get();
    if (!icon || icon->game_object().active_self()) continue;
    // With icons 0 to 2 in use, the lookup hands out icon 3 and the next one starts at 4.
    free_hint_ = i + 1;
    icon->game_object().set_active(true);
    return icon;
  }
  // Until a return resets the hint, further lookups skip the loop and give null at once.
  free_hint_ = HiddenObjects.size();
  return nullptr;
}

void ObjectPool::ReturnHiddenObject(SV_ObjectIcon& icon) {
  icon.game_object().set_active(false);
  icon.ReturnToPool();
  if (auto* container = PoolContainer.get()) icon.game_object().set_parent(container);
  icon.game_object().set_name(returned_icon_name);
  // The returned icon may sit anywhere in the list, so the next search starts from the front.
  free_hint_ = 0;
}

void ObjectPool::turnEveryHiddentFalse() {
  for (const auto& ref : HiddenObjects)
    if (auto* icon = ref.get()) {
      icon->game_object().set_active(false);
      icon->ReturnToPool();
    }
  free_hint_ = 0;
}

engine::GameObject* ObjectPool::take_effect(std::vector<engine::Ref<engine::GameObject>>& pool) {
  fill();
  for (const auto& ref : pool) {
    engine::GameObject* effect = ref.get();
    if (!effect || effect->active_self()) continue;
    effect->set_active(true);
    // The timer holds a Ref, so an effect destroyed before the delay ends is skipped.
    engine::Ref<engine::GameObject> shown(effect);
    invoke_after(deactivateObjectTimeInSeconds, [shown] {
      if (auto* e = shown.get()) e->set_active(false);
    });
    return effect;
  }
  return nullptr;
}

engine::GameObject* ObjectPool::GetSwordHitObject() { return take_effect(SwordHitObjects); }
engine::GameObject* ObjectPool::GetPoofObject() { return take_effect(PoofObjects); }
