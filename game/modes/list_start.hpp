#pragma once
// What the regular and the word lists share: bringing the card to play next into view, deciding
// with its log lines whether this build unlocks every card, filling and relocking the cards from
// the unlocked position, and the mode markers' refresh.

#include <algorithm>
#include <vector>

#include "engine/ui/rect_transform.hpp"
#include "game/modes/level_card_info.hpp"
#include "game/modes/level_selection_script.hpp"

namespace engine {
class Engine;
}
class contentViewHandlerScript;

// Glides the list to `card` unless it already shows in full.
void bring_card_into_view(contentViewHandlerScript* scroller, engine::ui::RectTransform* card);

// True on a testing build of the configured testing version, where every card is unlocked.
bool unlocks_every_card(engine::Engine& engine);

// The special, word and hard mode markers, refreshed each time a list shows.
void refresh_mode_markers();

// Fills each card from its record: cards before `unlocked` are complete, the one at it is open,
// the rest keep their record's lock unless `unlock_all`.
template <class Record>
void fill_level_cards(const std::vector<LevelOrderData>& cards, std::vector<Record>& records, int unlocked,
                      bool unlock_all) {
  const std::size_t count = std::min(cards.size(), records.size());
  for (std::size_t i = 0; i < count; ++i) {
    Record& record = records[i];
    LevelCardInfo* card = cards[i].levelBtn.get();
    if (!card) continue;
    if (unlock_all) record.isLocked = false;
    if (record.levelID < unlocked)
      card->levelCompleted = true;
    else if (record.levelID == unlocked)
      record.isLocked = false;
    card->assignValues(record);
  }
}

// Locks every card not yet complete, then opens the one at `unlocked`.
void relock_level_cards(const std::vector<LevelOrderData>& cards, int unlocked);
