#pragma once
// The rewards of an opened chest that its taps have not paid yet. A chest leaves its slot (or the
// missions' bar) before the reward scene pays it one tap at a time, so a game closed in between
// would lose what was still in it: the unpaid rest is kept in the store, shortened in the same
// save as each payment, and the next start pays whatever a run left behind.
//
// Stored under "RewardChestUnpaid" as "kind:quantity" entries joined by ",", kinds as in
// `Reward::kind()`. The reward panel's prize, from the spin or claim that wins it to its payment,
// is kept the same way on its own.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/rewards/chests.hpp"

namespace unpaid_rewards {

inline constexpr const char* key = "RewardChestUnpaid";

// Keeps `rewards` from index `from` on as unpaid (none left: the record goes) and saves.
void keep(const std::vector<std::shared_ptr<const Reward>>& rewards, std::size_t from);
// The stored text as rewards; entries that do not read are left out and logged.
std::vector<std::shared_ptr<const Reward>> read(const std::string& text);
// At the start of the game scene: pays what the last run left unpaid. Returns how many.
int PayLeftOver();

// The reward panel's prize, from the moment it is won until it is paid, as "type:amount"
// (`RewardType` as a number) under "RewardPanelUnpaid".
inline constexpr const char* prize_key = "RewardPanelUnpaid";
struct Prize {
  int type = 0;
  int amount = 0;
};
// Kept, and saved.
void keep_prize(Prize prize);
// The kept prize; none when there is none or it does not read (logged, and the record dropped).
std::optional<Prize> kept_prize();
// Dropped, to be saved with the payment.
void forget_prize();

}  // namespace unpaid_rewards
