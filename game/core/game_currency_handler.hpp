#pragma once
// Coins earned during play and the header texts that show both balances. The balances live in
// the settings store only; this keeps the header in step with whatever was last written there.

#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "game/core/run_scoped.hpp"

class GameCurrencyHandler : public engine::Component {
 public:
  using Delegate = std::function<void()>;

  static inline RunScoped<GameCurrencyHandler*> instance;

  int Coins = 0;
  // Read once when created; nothing reads it back.
  int Tikcets = 0;
  std::vector<Delegate> Update_;

  // Adds (or, when negative, takes) coins; the balance never goes below 0.
  void AddToCoins(int amount);
  void UpdateUI();

  // AddToCoins through the live handler, or straight into the store when there is none, so a
  // find's coin is paid even while the header is being rebuilt.
  static void add_coins(int amount);

  // Writes the stored balances into the header; callable with no handler alive, so every place
  // that pays straight into the store can refresh unconditionally.
  static void RefreshHeader();

 protected:
  void on_created() override;
  void on_first_frame() override;
  void on_destroyed() override;
};
