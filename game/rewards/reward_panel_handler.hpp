#pragma once
// The prize panel: shows what was won with its amount, pays it once on Claim, or twice as much
// after a rewarded video on Double, into the stored counts. The prize's images fly from its
// picture to the matching counter, and it is paid when the last of them has left. From the
// moment it is won until then it is kept in the store, so a game closed in between pays it at
// the next start (once, and not doubled).

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/rewards/currency_animation_handler.hpp"

enum class RewardType { Coins = 0, Tickets = 1, Magnifier = 2, Compas = 3, Timer = 4 };

class RewardPanelHandler : public engine::Component {
 public:
  engine::Ref<engine::GameObject> rewardScreenPanel;
  engine::Ref<engine::ui::Image> rewardIcon;
  engine::Ref<engine::ui::Text> rewardAmount;
  RewardType rewardType = RewardType::Coins;
  engine::Ref<engine::GameObject> coinBar, ticketBar, PowerupsParent;
  engine::Ref<engine::ui::Text> compassAmountText, magnifierAmountText, timerAmountText, coinAmountText,
      ticketsAmountText;
  int amountValue = 0;
  int multiplier = 1;
  bool isSpinner = false;

  void SetRewardPanel(const std::string& icon, int amount, RewardType type, const std::string& logType,
                      bool isSpinnerReward);
  void Button_Claim();
  void DoubleReward();
  void ClaimReward();
  void AddCoins();
  void AddTickets();
  void AddMagnifier();
  void AddCompass();
  void AddTimer();

  // The stored count of `type` += `amount`, and the displays that show it.
  static void add_prize(RewardType type, int amount);
  // At the start of the game scene: the prize a run won and ended before paying.
  static void PayLeftOver();

  // True from the first claim of a prize until the panel shows the next one.
  bool claimed() const { return claimed_; }

 protected:
  void on_created() override;
  void on_destroyed() override;

 private:
  void refresh_labels();
  void add_and_show(RewardType type);
  // The add operation of the prize's kind, then the store is saved.
  void pay();
  engine::ui::Text* counter_label() const;
  CurrencyAnimationHandler::Pool& flight_pool(CurrencyAnimationHandler& flights) const;
  engine::Routine hide_after(double seconds);

  bool claimed_ = true;
};
