#pragma once
// Coins earned during play and the header texts that show both balances. The balances live in
// the settings store only; this keeps the header in step with whatever was last written there.

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "game/core/run_scoped.hpp"

// Raised with the stored coins and tickets whenever the header should show them; the header
// listens for as long as it exists, so paying works with or without one. One per run (an engine
// service), so a header left behind by a crashed run is never called by the next.
struct BalanceAnnouncements {
  engine::Event<int, int> changed;
};

class GameCurrencyHandler : public engine::Component {
 public:
  static inline RunScoped<GameCurrencyHandler*> instance;

  int Coins = 0;
  // Read once when created; nothing reads it back.
  int Tikcets = 0;
  // Run before the first frame; the handler's own header refresh is the first listener.
  engine::Event<> Update_;

  // Adds (or, when negative, takes) coins; the balance never goes below 0.
  void AddToCoins(int amount);
  void UpdateUI();

  // AddToCoins through the live handler, or straight into the store when there is none, so a
  // find's coin is paid even while the header is being rebuilt.
  static void add_coins(int amount);

  // Announces the stored balances to the header; callable with no handler alive, so every place
  // that pays straight into the store can refresh unconditionally.
  static void RefreshHeader();

 protected:
  void on_created() override;
  void on_first_frame() override;
  void on_destroyed() override;
};
