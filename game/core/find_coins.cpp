#include "game/core/find_coins.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "game/core/game_currency_handler.hpp"
#include "game/core/prefs.hpp"

namespace find_coins {

void Owe() { prefs::add_int(unpaid_key, 1); }

void PayOne() {
  if (const int owed = prefs::get_int(unpaid_key, 0); owed > 0) prefs::set_int(unpaid_key, owed - 1);
  GameCurrencyHandler::add_coins(1);  // saves the count with the coin
}

void PayOwed() {
  const int owed = prefs::get_int(unpaid_key, 0);
  if (owed <= 0) return;
  prefs::set_int(unpaid_key, 0);
  engine::log::info("Paying " + std::to_string(owed) + " coin(s) of finds whose flight the last run cut short");
  GameCurrencyHandler::add_coins(owed);  // saves the count with the coins
}

}  // namespace find_coins
