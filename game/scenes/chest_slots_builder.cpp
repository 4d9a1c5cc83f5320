/*
 * Lays a row of chest slots along the lower edge of the home screen and gives them one
 * ChestManager. The manager holds a prefab for each chest kind, the slots and the point where
 * chests start, while each slot points back to the manager. A tap on a slot calls selectChest on
 * it.
 */
#include "game/scenes/chest_slots_builder.hpp"

#include "engine/ui/button.hpp"
#include "game/rewards/chest_manager.hpp"
#include "game/scenes/chest_looks.hpp"
#include "game/scenes/kit/kit.hpp"

namespace {

using engine::Color;
using engine::GameObject;

constexpr engine::Vec2 slot_size{230, 200};

// Nothing is drawn until the prefab is instantiated, and that needs a parent, which is
// dereferenced. The kind is captured by value and indexes the tints, so it must be 0, 1 or 2.
engine::Prefab chest_template(int kind) {
  return engine::Prefab([kind](engine::Engine&, GameObject* parent) {
    auto* picture = kit::picture(*parent, "Chest", {.place = {.size = {130, 130}}, .sprite = chest_looks::picture,
                                                    .color = chest_looks::tints[static_cast<std::size_t>(kind)]});
    picture->game_object().add_component<Chest_to_Select>()->id = kind;
    return &picture->game_object();
  });
}

Slot* build_slot(GameObject& row, int id, ChestManager& manager) {
  auto* face = kit::panel(row, "Slot" + std::to_string(id),
                          {.place = {.size = slot_size}, .color = Color::rgba8(255, 255, 255, 40)});
  auto* slot = face->game_object().add_component<Slot>();
  slot->id = id;
  slot->manager = &manager;
  // The same size as the chest picture, raised by 25 to leave room for the countdown beneath.
  slot->chestPos = kit::element(face->game_object(), "ChestPos", {.size = {130, 130}, .position = {0, 25}});
  slot->timerDisplayer = kit::label(face->game_object(), "Countdown",
                                    {.place = {.anchor = kit::at::bottom, .size = {220, 50}, .position = {0, 30}},
                                     .text = "Empty", .font_size = 34, .color = Color::white(), .bold = true,
                                     .shrink_to_fit = true, .one_line = true});
  // A checked reference, so a tap after the slot is gone does nothing.
  engine::Ref<Slot> ref(slot);
  face->game_object().add_component<engine::ui::Button>()->on_click.add([ref] {
    if (ref) ref->selectChest();
  });
  return slot;
}

}  // namespace

ChestManager* build_chest_slots(GameObject& home, float bottom) {
  auto* strip = kit::row(home, "ChestSlots",
                         {.place = {.anchor = kit::at::bottom, .size = {kit::screen.x, chest_slots_height},
                                    .position = {0, bottom}, .pivot = kit::at::bottom},
                          .spacing = 24,
                          .backing = kit::theme::sky,
                          .backing_sprite = kit::theme::art::flat});
  auto* manager = strip->game_object().add_component<ChestManager>();
  // Pushed in order of kind, so the prefab at position 2 makes the chest with id 2.
  for (int kind = 0; kind < 3; ++kind) manager->chesttoSelect.push_back(chest_template(kind));
  for (int id : chest_slot_ids) manager->slots.push_back(build_slot(strip->game_object(), id, *manager));
  // A child of the home screen rather than of the strip, so the row does not lay it out as another
  // slot.
  manager->StartSpawnPos = kit::element(home, "ChestSpawn", {.size = {130, 130}, .position = {0, 0}});
  return manager;
}
