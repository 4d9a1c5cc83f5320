/*
 * Settles which chest a finished level shows, with the stored "NewChest" as the link between the
 * draw and the display. Present looks for a chest already waiting, then for a free slot, and only
 * then draws; this order keeps a waiting chest on show even when the slots are full. The two show
 * methods write the same widgets, so each must set again what the other changed.
 */
#include "game/rewards/level_end_chest.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/prefs.hpp"
#include "game/rewards/chest_manager.hpp"

namespace {

constexpr double chest_pop_seconds = 0.45;

// "NewChest" holds 1-3 for a waiting chest; anything else means none waits.
int waiting_kind() {
  const int stored = prefs::get_int("NewChest");
  // Stored 1, 2 and 3 become the indexes 0, 1 and 2 into looks; a stored 0 or 4 gives -1.
  return stored >= 1 && stored <= 3 ? stored - 1 : -1;
}

}  // namespace

int LevelEndChest::Present() {
  int kind = waiting_kind();
  if (kind >= 0) {
    engine::log::info("Level chest: a chest won earlier still waits for a slot; it is kept, none drawn");
  } else if (prefs::get_int("totalEquipedSlots") >= static_cast<int>(chest_slot_ids.size())) {
    engine::log::info("Level chest: all chest slots are taken; none drawn");
  } else {
    randomizeChest.ProbabilityCheck();
    // The draw's result is read back from the store; if no value from 1 to 3 is there, the
    // full-slots view is shown.
    kind = waiting_kind();
  }
  if (kind < 0) {
    show_full();
    return -1;
  }
  show_kind(kind);
  return kind;
}

void LevelEndChest::show_kind(int kind) {
  const Look& look = looks[static_cast<std::size_t>(kind)];
  if (chestName) chestName->text = look.name + "!";
  if (caption) caption->text = "It waits for you in a chest slot at home";
  if (fullMark) fullMark->set_active(false);
  auto* picture = chestPicture.get();
  if (!picture) return;
  picture->color = look.tint;
  // The chest pops onto the screen, so the eye finds it among the coins.
  auto& place = picture->game_object().transform();
  engine::tween::kill_target(&picture->game_object());
  place.local_scale = {0.2f, 0.2f, 1};
  engine::tween::scale(place, 1.f, chest_pop_seconds)->set_ease(engine::tween::Ease::OutBack);
}

void LevelEndChest::show_full() {
  if (chestName) chestName->text = "Chest slots full";
  if (caption) caption->text = "Open a chest at home to win the next one";
  if (fullMark) fullMark->set_active(true);
  if (auto* picture = chestPicture.get()) {
    picture->color = fullTint;
    picture->game_object().transform().local_scale = {1, 1, 1};
  }
}
