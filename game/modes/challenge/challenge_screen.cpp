#include "game/modes/challenge/challenge_screen.hpp"

#include "engine/core/game_object.hpp"

void ChallengeScreen::open() {
  // Over everything else the home screen shows, below the balances it leaves uncovered.
  game_object().set_as_last_sibling();
  game_object().set_active(true);
  if (auto* t = tabs.get()) t->Ch_SwitchToSpecial();
}

void ChallengeScreen::close() { game_object().set_active(false); }

void ChallengeScreen::toggle() { is_open() ? close() : open(); }

bool ChallengeScreen::is_open() const { return game_object().active_self(); }
