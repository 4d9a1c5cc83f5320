#pragma once
// What the daily shop sells: one entry per reward kind, with the reward a priced slot pays, the
// reward the free slot pays, the coins each unit costs and the quantity ranges of both slots.

#include <memory>
#include <string>
#include <vector>

#include "game/rewards/chests.hpp"

struct RewardData {
  std::shared_ptr<Reward> Rewards;
  std::shared_ptr<Reward> Rewards_for_1st_slot;
  int CostMultipliar = 1;
  // Quantities are drawn from [min, max): the upper number itself is never offered.
  int MinNumbers = 1, MaxNumbers = 2;
  int MinNumbers_For_1st_slot = 1, MaxNumbers_For_1st_slot = 2;
  // The price of the priced slot's quantity, worked out when the offers are shown.
  int totalcost = 0;
};

// The kinds the shop offers, by index.
enum class ShopKind { Coins = 0, Compass = 1, Magnifier = 2, Timer = 3 };

// The game's offers, indexed by kind: coins (only ever in the free slot), compass, magnifier
// and extra time.
std::vector<RewardData> standard_shop_rewards();
// The picture of each kind, by the same index.
std::vector<std::string> standard_shop_sprites();
