#include "game/rewards/daily_reward_manager.hpp"

#include "engine/core/log.hpp"

void DailyRewardManager::Collect_Item() { engine::log::info("DailyRewardManager.Collect_Item"); }
void DailyRewardManager::Hard_Chalange() { engine::log::info("DailyRewardManager.Hard_Chalange"); }
void DailyRewardManager::Special_Chalange() { engine::log::info("DailyRewardManager.Special_Chalange"); }
void DailyRewardManager::Watch_RewardedAds() { engine::log::info("DailyRewardManager.Watch_RewardedAds"); }
void DailyRewardManager::Use_Compass() { engine::log::info("DailyRewardManager.Use_Compass"); }
void DailyRewardManager::Use_Magnifier() { engine::log::info("DailyRewardManager.Use_Magnifier"); }
void DailyRewardManager::Use_Timer() { engine::log::info("DailyRewardManager.Use_Timer"); }

namespace daily_rewards {
void StartDayTimer() { engine::log::info("Daily reward calendar day timer started"); }
}  // namespace daily_rewards
