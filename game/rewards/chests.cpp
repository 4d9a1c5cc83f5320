/*
 * Builds the chests with their contents, pays rewards into the stored counts and draws the chest a
 * level gives. Paying adds to a stored count first and then refreshes the display that shows it,
 * except for gems, which are only logged. The draw leaves its result in "NewChest", where the
 * chest row picks it up the next time it is shown.
 */
#include "game/rewards/chests.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/random.hpp"
#include "game/core/game_currency_handler.hpp"
#include "game/core/prefs.hpp"
#include "game/powerups/timer_compass.hpp"

namespace {

void refresh_power_ups() {
  // The buttons may be absent, as in a scene without them; the stored count has already changed by
  // then, so the reward is kept either way.
  if (auto* buttons = TimerCompass::instance.get()) buttons->UpdatePowerUpUiiStatus();
}

// The chest is filled in while still mutable and handed out as const, so its holders can share one
// copy without changing it.
template <class ChestKind>
std::shared_ptr<const Chest> chest(int id, int seconds, std::vector<std::shared_ptr<const Reward>> rewards) {
  auto made = std::make_shared<ChestKind>();
  made->chestId = id;
  made->timer = seconds;
  made->quantityOfReward = std::move(rewards);
  return made;
}

}  // namespace

// `image` feeds two fields: it is copied into `rewardImage` and only then moved into `rewardIcon`.
// This relies on the members being declared in that order, since initialisers run in declaration
// order.
Reward::Reward(int amount, std::string name, std::string description, std::string image)
    : quantity(amount), rewardName(std::move(name)), rewardDiscription(std::move(description)),
      rewardImage(image), rewardIcon(std::move(image)) {}

Coins_RewardDataAsset::Coins_RewardDataAsset(int amount)
    : Reward(amount, "Coins", "Spend them on power-ups", "emoji_coin") {}
void Coins_RewardDataAsset::GiveReward() const {
  prefs::add_int("Coins", quantity);
  GameCurrencyHandler::RefreshHeader();
  engine::log::info("CoinsGiven");
}

Magnifier_Reward_DataAsset::Magnifier_Reward_DataAsset(int amount)
    : Reward(amount, "Magnifier", "Shows where an item hides", "emoji_magnifier") {}
void Magnifier_Reward_DataAsset::GiveReward() const {
  prefs::add_int("MAGNIFIER", quantity);
  refresh_power_ups();
  engine::log::info("MagnifierGiven");
}

Compass_Reward_DataAsset::Compass_Reward_DataAsset(int amount)
    : Reward(amount, "Compass", "Points the way to an item", "emoji_compass") {}
void Compass_Reward_DataAsset::GiveReward() const {
  engine::log::info("Quantity" + std::to_string(quantity));
  engine::log::info(std::to_string(prefs::get_int("COMPASS")) + "Compasses");
  prefs::add_int("COMPASS", quantity);
  engine::log::info(std::to_string(prefs::get_int("COMPASS")) + "CompassesAll");
  refresh_power_ups();
  engine::log::info("CompassGiven");
}

Timer_Reward_DataAsset::Timer_Reward_DataAsset(int amount)
    : Reward(amount, "Extra Time", "More time on the clock", "emoji_hourglass") {}
void Timer_Reward_DataAsset::GiveReward() const {
  prefs::add_int("TIMER", quantity);
  refresh_power_ups();
  engine::log::info("TimerGiven");
}

Gems_Reward_DataAsset::Gems_Reward_DataAsset(int amount) : Reward(amount, "Gems", "Shiny!", "emoji_gem") {}
void Gems_Reward_DataAsset::GiveReward() const { engine::log::info("GemsGiven"); }

// The numbers must stay in step with each class's `kind()`, or a reward rebuilt from its kind
// would turn into another. An unknown kind gives null, which the caller has to check for.
std::shared_ptr<const Reward> make_reward(int kind, int amount) {
  switch (kind) {
    case 0: return std::make_shared<Coins_RewardDataAsset>(amount);
    case 1: return std::make_shared<Magnifier_Reward_DataAsset>(amount);
    case 2: return std::make_shared<Compass_Reward_DataAsset>(amount);
    case 3: return std::make_shared<Timer_Reward_DataAsset>(amount);
    case 4: return std::make_shared<Gems_Reward_DataAsset>(amount);
    default: return nullptr;
  }
}

// Position and `chestId` must agree, because `ChestManager` uses the kind as an index into this
// list. The times are in seconds: 900 for copper, 3600 for silver and 10800 for gold.
std::vector<std::shared_ptr<const Chest>> standard_chests() {
  return {
      chest<Copper_Chest_DataAsset>(0, 15 * 60,
                                    {std::make_shared<Coins_RewardDataAsset>(50),
                                     std::make_shared<Magnifier_Reward_DataAsset>(1)}),
      chest<Silver_Chest_DataAsset>(1, 60 * 60,
                                    {std::make_shared<Coins_RewardDataAsset>(150),
                                     std::make_shared<Compass_Reward_DataAsset>(1),
                                     std::make_shared<Timer_Reward_DataAsset>(1)}),
      chest<Gold_Chest_DataAsset>(2, 3 * 60 * 60,
                                  {std::make_shared<Coins_RewardDataAsset>(400),
                                   std::make_shared<Compass_Reward_DataAsset>(2),
                                   std::make_shared<Timer_Reward_DataAsset>(2)}),
  };
}

// These have no countdown, and their ids are not their positions: silver, id 1, stands at index 0
// and gold, id 2, at index 1.
std::vector<std::shared_ptr<const Chest>> mission_bar_chests() {
  return {
      chest<Silver_Chest_DataAsset>(1, 0, {std::make_shared<Coins_RewardDataAsset>(100),
                                           std::make_shared<Magnifier_Reward_DataAsset>(1)}),
      chest<Gold_Chest_DataAsset>(2, 0, {std::make_shared<Coins_RewardDataAsset>(250),
                                         std::make_shared<Compass_Reward_DataAsset>(1),
                                         std::make_shared<Timer_Reward_DataAsset>(1)}),
  };
}

// With the default values, 0.6 lies 0.4 from copper, 0.1 from silver and 0.3 from gold, so it
// gives silver. The borders fall midway between neighbours, at about 0.35 and 0.7; moving one
// value therefore changes the share of the kinds beside it too.
int nearest_chest_kind(float r, const ChestGiven_and_availbility_Checker& checker) {
  const float distances[3] = {std::fabs(r - checker.CopperProbability), std::fabs(r - checker.SilverProbability),
                              std::fabs(r - checker.GoldProbability)};
  int best = 0;
  // Strictly smaller only, so ties keep the earlier kind; a distance that is not a number loses.
  for (int kind = 1; kind < 3; ++kind)
    if (distances[kind] < distances[best] || std::isnan(distances[best])) best = kind;
  return best;
}

void RandomizeChest::ProbabilityCheck() {
  // The stored count decides here, not `probability.totalEquipedSlots`, which this class does not
  // update.
  if (prefs::get_int("totalEquipedSlots") > 3) return;
  const float r = engine::Engine::current().service<engine::Random>().value();
  engine::log::info("Random " + std::to_string(r));
  engine::log::info("Mathdsdc" + std::to_string(std::min(r, probability.SilverProbability)));
  engine::log::info("Gold " + std::to_string(std::fabs(r - probability.GoldProbability)) + " : Silver " +
                    std::to_string(std::fabs(r - probability.SilverProbability)) + " : Copper " +
                    std::to_string(std::fabs(r - probability.CopperProbability)));
  // Stored one higher than the kind so that 0 can mean no chest is waiting: silver, kind 1, is
  // written as 2 and `newChestGiven` takes the 1 off again. A chest still waiting is replaced by
  // the new draw.
  prefs::set_int("NewChest", nearest_chest_kind(r, probability) + 1);
  prefs::save();
}
