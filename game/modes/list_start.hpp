#pragma once
// What the regular and the word lists share: bringing the card to play next into view, deciding
// with its log lines whether this build unlocks every card, handing the cards the list's answer to
// a completed card, opening the list on its first frame, filling and relocking the cards from the unlocked position, and the mode
// markers' refresh. A list here is any component with `levelCards`, `_levelsData`,
// `currentUnlockedNumber` and `updateLevel()`.

#include <algorithm>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/modes/level_card_info.hpp"
#include "game/modes/level_data.hpp"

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

// Hands every card of `list` the list's answer to a completed progress bar: the next card opens.
template <class List>
void connect_level_cards(List& list) {
  engine::Ref<List> self(&list);
  for (const auto& entry : list.levelCards)
    if (LevelCardInfo* card = entry.levelBtn.get())
      card->onProgressComplete = [self] {
        if (!self) return;
        self->currentUnlockedNumber += 1;
        self->updateLevel();
      };
}

// Fills each card of `list` from its record: cards before the unlocked position are complete, the
// one at it is open, the rest keep their record's lock unless `unlock_all`.
template <class List>
void fill_level_cards(List& list, bool unlock_all) {
  connect_level_cards(list);
  const std::size_t count = std::min(list.levelCards.size(), list._levelsData.size());
  for (std::size_t i = 0; i < count; ++i) {
    auto& record = list._levelsData[i];
    LevelCardInfo* card = list.levelCards[i].levelBtn.get();
    if (!card) continue;
    if (unlock_all) record.isLocked = false;
    if (record.levelID < list.currentUnlockedNumber)
      card->levelCompleted = true;
    else if (record.levelID == list.currentUnlockedNumber)
      record.isLocked = false;
    card->assignValues(record);
  }
}

// The card at `position` of the list, or none outside it.
LevelCardInfo* level_card_at(const std::vector<LevelOrderData>& cards, int position);

// A list's first frame: unless the scene names a card, it opens on the level to play next (the
// last one once every level is done), a card already in full view staying where it is; then the
// cards get their ids and are filled, all unlocked on a testing build.
template <class List>
void open_level_list(List& list) {
  if (!list.lastActiveLevel && !list.levelCards.empty()) {
    const int last = static_cast<int>(list.levelCards.size()) - 1;
    if (LevelCardInfo* card = level_card_at(list.levelCards, std::min(list.currentUnlockedNumber, last)))
      list.lastActiveLevel = engine::ui::rect_of(&card->game_object());
  }
  bring_card_into_view(list.contentScript.get(), list.lastActiveLevel.get());
  list.assignIdsToCards();
  if (unlocks_every_card(list.engine()))
    list.levelCardsFill_testing();
  else
    list.levelCardsFill();
}

// Locks every card not yet complete, then opens the one at `unlocked`.
void relock_level_cards(const std::vector<LevelOrderData>& cards, int unlocked);
