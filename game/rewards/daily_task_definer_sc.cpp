#include "game/rewards/daily_task_definer_sc.hpp"

#include <algorithm>

#include "game/modes/main_menu_script.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/rewards/daily_reward_manager.hpp"

void DailyTaskDefinerSc::MewFillBar() {
  if (dailyRewardManager) dailyRewardManager->Claim(DefinerNumber);
}

void DailyTaskDefinerSc::GoNow() {
  auto* menu = mainMenuScript::instance.get();
  if (!menu) return;
  switch (taskType) {
    case CustomType::SpecialChalange:
    case CustomType::Time:
      // Special levels and the time power-up are played on the challenge screen's special tab.
      menu->openChellengePanel();
      break;
    case CustomType::HardChalange:
      menu->openChellengePanel();
      if (auto* ui = UIManagerTrove::instance.get()) ui->Ch_SwitchToHard();
      break;
    default:
      if (dailyRewardManager) dailyRewardManager->GoNow();
      break;
  }
}

void DailyTaskDefinerSc::show_state(bool claimed, bool completed, int current, int target) {
  if (claimedMark) claimedMark->set_active(claimed);
  if (claimButton) claimButton->set_active(!claimed && completed);
  if (goButton) goButton->set_active(!claimed && !completed);
  // A target of zero only comes from a damaged store; such a row shows empty rather than dividing.
  const float share = target > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.f, 1.f) : 0.f;
  if (progressFill) progressFill->set_fill_amount(share);
  if (progressText) progressText->text = std::to_string(current) + "/" + std::to_string(target);
}
