/*
 * Adds a LevelEndChest to the complete screen, fills in its looks, builds the pictures and labels
 * it works with, and subscribes it to the manager's level-complete event. Nothing is presented
 * during building; that waits for the event.
 */
#include "game/scenes/level_end_chest_builder.hpp"

#include "game/play/level_complete_manager.hpp"
#include "game/rewards/level_end_chest.hpp"
#include "game/scenes/chest_looks.hpp"
#include "game/scenes/kit/kit.hpp"

void build_level_end_chest(engine::GameObject& prizes, LevelCompleteManager& complete) {
  auto* chest = prizes.add_component<LevelEndChest>();
  // The loop runs over the component's own table, so the name and tint tables must hold at least
  // as many entries, in the same order.
  for (std::size_t kind = 0; kind < chest->looks.size(); ++kind)
    chest->looks[kind] = {chest_looks::names[kind], chest_looks::tints[kind]};
  chest->fullTint = chest_looks::unavailable;
  // Added before the chest at the same position, so the glow lies behind it.
  kit::picture(prizes, "ChestGlow", {.place = {.size = {380, 380}, .position = {-150, 40}}, .sprite = "ui_glow"});
  chest->chestPicture = kit::picture(prizes, "LevelChest",
                                     {.place = {.size = {250, 250}, .position = {-150, 40}}, .sprite = chest_looks::picture});
  auto* lock = kit::picture(prizes, "SlotsFull", {.place = {.size = {110, 110}, .position = {-80, -20}}, .sprite = "ui_lock"});
  lock->game_object().set_active(false);
  chest->fullMark = &lock->game_object();
  chest->chestName = kit::label(prizes, "ChestName",
                                {.place = {.anchor = kit::at::bottom, .size = {760, 70}, .position = {0, 95}},
                                 .font_size = kit::theme::heading_size, .bold = true, .shrink_to_fit = true, .one_line = true});
  chest->caption = kit::label(prizes, "ChestCaption",
                              {.place = {.anchor = kit::at::bottom, .size = {760, 60}, .position = {0, 35}},
                               .font_size = kit::theme::caption_size, .color = kit::theme::ink_soft, .shrink_to_fit = true,
                               .one_line = true});
  // The event may outlive the chest, so the handler holds a Ref and does nothing once the chest is
  // gone.
  engine::Ref<LevelEndChest> ref(chest);
  complete.levelCompleteFuncEvent.add([ref] {
    if (ref) ref->Present();
  });
}
