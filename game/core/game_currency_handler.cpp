/*
 * Pays coins by rewriting the stored balance, saving it and announcing both stored balances to the
 * header. A live handler also mirrors the new total in Coins, but announcements read the store, so
 * they are right without a handler.
 */
#include "game/core/game_currency_handler.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/engine.hpp"
#include "game/core/game_data.hpp"
#include "game/core/prefs.hpp"

void GameCurrencyHandler::on_created() {
  instance = this;
  Coins = GameData::GetCoins();
  Tikcets = GameData::GetTickets();
  Update_.add([this] { UpdateUI(); });
}

void GameCurrencyHandler::on_first_frame() { Update_.invoke(); }

void GameCurrencyHandler::on_destroyed() {
  // Guarded so that a late destruction cannot clear a newer handler's registration.
  if (instance == this) instance = nullptr;
}

namespace {
int stored_coins_plus(int amount) {
  // A long sum: a huge grant on a huge balance must not wrap round to a small one.
  const long long sum = static_cast<long long>(GameData::GetCoins()) + amount;
  // Clamped at both ends: 3 coins minus 5 gives 0, and a sum above the int maximum stays at that
  // maximum.
  const int balance = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
  GameData::SetCoins(balance);
  prefs::save();
  return balance;
}
}  // namespace

void GameCurrencyHandler::AddToCoins(int amount) {
  Coins = stored_coins_plus(amount);
  UpdateUI();
}

void GameCurrencyHandler::add_coins(int amount) {
  if (instance) {
    instance->AddToCoins(amount);
    return;
  }
  stored_coins_plus(amount);
  RefreshHeader();
}

void GameCurrencyHandler::UpdateUI() { RefreshHeader(); }

void GameCurrencyHandler::RefreshHeader() {
  // With no engine running there is nobody to tell, and the stored balance stands.
  if (auto* run = engine::Engine::current_or_null())
    run->service<BalanceAnnouncements>().changed.invoke(GameData::GetCoins(), GameData::GetTickets());
}
