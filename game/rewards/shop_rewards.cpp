#include "game/rewards/shop_rewards.hpp"

namespace {

// The quantity a definition pays until the first draw of a run sets its own.
constexpr int configured_quantity = 2;

template <class Kind>
RewardData offer(int cost_per_unit, int min, int max, int free_min, int free_max) {
  return {.Rewards = std::make_shared<Kind>(configured_quantity),
          .Rewards_for_1st_slot = std::make_shared<Kind>(configured_quantity),
          .CostMultipliar = cost_per_unit,
          .MinNumbers = min,
          .MaxNumbers = max,
          .MinNumbers_For_1st_slot = free_min,
          .MaxNumbers_For_1st_slot = free_max};
}

}  // namespace

std::vector<RewardData> standard_shop_rewards() {
  // A compass costs about a level's worth of coins; the free slot gives a taste of each kind.
  auto coins = offer<Coins_RewardDataAsset>(1, 50, 151, 25, 101);
  coins.Rewards->quantity = coins.Rewards_for_1st_slot->quantity = 50;
  return {coins, offer<Compass_Reward_DataAsset>(60, 1, 4, 1, 3),
          offer<Magnifier_Reward_DataAsset>(50, 1, 4, 1, 3), offer<Timer_Reward_DataAsset>(40, 1, 4, 1, 3)};
}

std::vector<std::string> standard_shop_sprites() {
  return {"emoji_coin", "emoji_compass", "emoji_magnifier", "emoji_hourglass"};
}
