#pragma once
// The rewards of an opened chest that its taps have not paid yet. A chest leaves its slot (or the
// missions' bar) before the reward scene pays it one tap at a time, so a game closed in between
// would lose what was still in it: the unpaid rest is kept in the store, shortened in the same
// save as each payment, and the next start pays whatever a run left behind.
//
// Stored under "RewardChestUnpaid" as "kind:quantity" entries joined by ",", kinds as in
// `Reward::kind()`.

#include <memory>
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

}  // namespace unpaid_rewards
