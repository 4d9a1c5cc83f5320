/*
 * Decides how a level list opens and which of its cards can be played, for the regular and the
 * word list alike. Locks follow from a single unlocked position. A position outside the list
 * simply yields no card, so a finished list, whose position lies past the end, needs no special
 * case.
 */
#include "game/modes/list_start.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"
#include "game/modes/content_view_handler_script.hpp"
#include "game/services/firebase_manager.hpp"

namespace {
// Both rectangles are in world space and compare directly, with touching edges counted as inside:
// in a view from 0 to 100, a card 40 high fits at 60 but not at 61. Without a viewport the answer
// is false, so the list is asked to scroll.
bool in_full_view(contentViewHandlerScript& scroller, engine::ui::RectTransform& card) {
  auto* window = scroller.viewport.get();
  if (!window) return false;
  const engine::Rect view = window->world_rect();
  const engine::Rect shown = card.world_rect();
  return shown.y >= view.y && shown.y + shown.h <= view.y + view.h && shown.x >= view.x &&
         shown.x + shown.w <= view.x + view.w;
}
}  // namespace

void bring_card_into_view(contentViewHandlerScript* scroller, engine::ui::RectTransform* card) {
  if (scroller && card && !in_full_view(*scroller, *card)) scroller->GetSnapToPositionToBringChildIntoView(*card);
}

bool unlocks_every_card(engine::Engine& engine) {
  const std::string version = engine.service<engine::Application>().version;
  // The version read as a decimal number: "1.23" is 1.23, "1.0.0" reads as 1.
  const double version_number = std::strtod(version.c_str(), nullptr);
  auto& firebase = FirebaseManager::Instance();
  const bool testing = firebase.IsTesting();
  const std::string fields = version + " Firebase app verion " + fmt::format("{}", version_number) +
                             " testing value " + (testing ? "True" : "False");
  engine::log::info("Start  Testing Build" + fields);
  // Both conditions must hold, and the numbers must be equal. Versions "1.2.3" and "1.2.9" both
  // read as 1.2, so the third part makes no difference.
  if (testing && version_number == firebase.getTestingAppVersionValue()) {
    engine::log::info(" Testing Build" + fields);
    return true;
  }
  engine::log::info(" Normal Build" + fields);
  return false;
}

void refresh_mode_markers() {
  // The new-content markers belong to the main menu; until it is there the refresh is noted.
  engine::log::info("DotSystem.DotSystemfor_ChalangeMode");
  engine::log::info("DotSystem.DotSystemfor_WordLevel");
  engine::log::info("DotSystem.DotSystemfor_Hard_ChalangeMode");
}

LevelCardInfo* level_card_at(const std::vector<LevelOrderData>& cards, int position) {
  if (position < 0 || position >= static_cast<int>(cards.size())) return nullptr;
  return cards[static_cast<std::size_t>(position)].levelBtn.get();
}

// Locking comes first, since the reverse order would lock the card just opened. With four cards,
// the first two complete and `unlocked` 2, cards 2 and 3 are locked and card 2 is opened again. A
// card that has just been finished needs levelCompleted set before this runs, or the first pass
// locks it.
void relock_level_cards(const std::vector<LevelOrderData>& cards, int unlocked) {
  for (const auto& entry : cards)
    if (auto* card = entry.levelBtn.get(); card && !card->levelCompleted) card->levelLocked();
  if (unlocked >= 0 && unlocked < static_cast<int>(cards.size()))
    if (auto* card = cards[static_cast<std::size_t>(unlocked)].levelBtn.get()) card->levelUnlocked();
}
