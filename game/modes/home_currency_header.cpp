/*
 * Copies both balances into their labels when the header is shown and again on each frame, so a
 * changed balance needs no notification.
 */
#include "game/modes/home_currency_header.hpp"

#include <string>

#include "game/core/game_data.hpp"

void HomeCurrencyHeader::refresh() {
  if (auto* text = coinsText.get()) text->text = std::to_string(GameData::GetCoins());
  if (auto* text = ticketsText.get()) text->text = std::to_string(GameData::GetTickets());
}
