/*
 * Takes a prize from its display to the stored counts. SetRewardPanel records the prize and opens
 * it for claiming; Button_Claim and the finished video both end in ClaimReward, which starts the
 * image flights and hands them a callback to pay. That callback clears the unpaid record, adds the
 * amount times the multiplier and saves. The claimed_ flag guards the whole path: it starts true,
 * so nothing can be claimed before a prize is set. PayLeftOver is the separate way in for a prize
 * whose payment was cut short, and it needs no panel.
 */
#include "game/rewards/reward_panel_handler.hpp"

#include "engine/core/log.hpp"
#include "game/ads/orvanta.hpp"
#include "game/core/game_currency_handler.hpp"
#include "game/core/game_data.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/powerups/timer_compass.hpp"
#include "game/rewards/events.hpp"
#include "game/rewards/unpaid_rewards.hpp"

namespace {

constexpr int coin_images = 30;
constexpr double panel_hide_seconds = 2.0;

// A missing piece, or one without a rectangle, gives a default point, so a flight can still start
// when a label is not set.
engine::Vec2 point_of(const engine::Component* piece) {
  auto* rect = piece ? engine::ui::rect_of(&piece->game_object()) : nullptr;
  return rect ? rect->world_position() : engine::Vec2{};
}

}  // namespace

void RewardPanelHandler::on_created() {
  // Registered for as long as it lives: a prize won while the panel is hidden still finds it.
  engine::Ref<RewardPanelHandler> self(this);
  Events::GetRewardPanel = [self] { return self.get(); };
}

void RewardPanelHandler::on_destroyed() {
  // Only its own registration is removed; if another panel has registered since, that one stays
  // reachable.
  if (Events::OnGetRewardPanel() == this) Events::GetRewardPanel = std::function<RewardPanelHandler*()>{};
}

void RewardPanelHandler::refresh_labels() {
  const auto set = [](engine::Ref<engine::ui::Text>& label, int value) {
    if (label) label->text = std::to_string(value);
  };
  set(coinAmountText, GameData::GetCoins());
  set(ticketsAmountText, GameData::GetTickets());
  set(compassAmountText, prefs::get_int("COMPASS"));
  set(magnifierAmountText, prefs::get_int("MAGNIFIER"));
  set(timerAmountText, prefs::get_int("TIMER"));
}

void RewardPanelHandler::SetRewardPanel(const std::string& icon, int amount, RewardType type, const std::string&,
                                        bool isSpinnerReward) {
  refresh_labels();
  // All three groups start hidden, and ClaimReward shows the one that belongs to the prize.
  // Without this, the group of an earlier prize would stay visible beside it.
  for (auto* group : {coinBar.get(), ticketBar.get(), PowerupsParent.get()})
    if (group) group->set_active(false);
  if (rewardIcon) rewardIcon->set_sprite(icon);
  amountValue = amount;
  if (rewardAmount) rewardAmount->text = "X" + std::to_string(amount);
  rewardType = type;
  isSpinner = isSpinnerReward;
  multiplier = 1;
  // Opens the prize for one claim. The fields above must be set first, because ClaimReward and pay
  // read the kind, amount and multiplier from them and are passed none of these.
  claimed_ = false;
  unpaid_rewards::keep_prize({static_cast<int>(type), amount});
  if (rewardScreenPanel) rewardScreenPanel->set_active(true);
}

void RewardPanelHandler::Button_Claim() {
  // After a doubled claim the prize is on its way; a press now must not halve it.
  if (claimed_) return;
  multiplier = 1;
  ClaimReward();
}

void RewardPanelHandler::DoubleReward() {
  if (claimed_) return;
  // The video outlasts this call, and the panel may be gone when it ends, so the callback checks
  // this handle before it touches any member.
  engine::Ref<RewardPanelHandler> self(this);
  Orvanta::Instance().showRewardedVideoAds(Orvanta::Placeholders::Default, "DoubleReward", [self] {
    if (!self) return;
    self->multiplier = 2;
    self->ClaimReward();
  });
}

void RewardPanelHandler::ClaimReward() {
  // Claim and Double may both be pressed, and a video can finish after a claim: pay once.
  if (claimed_) return;
  // Set before the flights start, not when the payment arrives, so a second press during the
  // flight is already turned away.
  claimed_ = true;
  engine::GameObject* group = rewardType == RewardType::Coins     ? coinBar.get()
                              : rewardType == RewardType::Tickets ? ticketBar.get()
                                                                  : PowerupsParent.get();
  if (group) group->set_active(true);
  // Coins use a fixed number of images whatever the amount, so a prize of 500 coins sends 30; the
  // other kinds send one image per unit, so 3 tickets send 3. The amount paid does not depend on
  // this count.
  const int images = rewardType == RewardType::Coins ? coin_images : amountValue;
  engine::Ref<RewardPanelHandler> self(this);
  const auto pay = [self] {
    if (self) self->pay();
  };
  // The flight routine is started on the flight handler rather than on this panel. It gets the pay
  // callback as its last argument, and the branch without flights delays the same callback by the
  // time given for the same number of images.
  if (auto* flights = CurrencyAnimationHandler::instance.get()) {
    flights->start_routine(flights->playAnimation(point_of(rewardIcon.get()), point_of(counter_label()),
                                                  flight_pool(*flights), images, pay));
  } else {
    // No flights on this screen: the prize is paid when its flight would have left.
    invoke_after(CurrencyAnimationHandler::payment_delay(images), pay);
  }
  // Hiding runs on its own timer beside the flights and does not wait for the payment.
  start_routine(hide_after(panel_hide_seconds));
  service_calls::log_event(isSpinner ? "SpinnerDoubleReward" : "DailyRewardDoubleReward");
}

engine::ui::Text* RewardPanelHandler::counter_label() const {
  switch (rewardType) {
    case RewardType::Coins: return coinAmountText.get();
    case RewardType::Tickets: return ticketsAmountText.get();
    case RewardType::Magnifier: return magnifierAmountText.get();
    case RewardType::Compas: return compassAmountText.get();
    case RewardType::Timer: return timerAmountText.get();
  }
  return nullptr;
}

CurrencyAnimationHandler::Pool& RewardPanelHandler::flight_pool(CurrencyAnimationHandler& flights) const {
  switch (rewardType) {
    case RewardType::Tickets: return flights.Tickets;
    case RewardType::Magnifier: return flights.Magnifier;
    case RewardType::Compas: return flights.Compas;
    case RewardType::Timer: return flights.Timer;
    case RewardType::Coins: break;
  }
  return flights.Coins;
}

// The amount and multiplier are read here, not at the moment of the claim, so they must still
// belong to the claimed prize when the callback arrives.
void RewardPanelHandler::pay() {
  // Off the unpaid record in the same save as the payment.
  unpaid_rewards::forget_prize();
  switch (rewardType) {
    case RewardType::Coins: AddCoins(); break;
    case RewardType::Tickets: AddTickets(); break;
    case RewardType::Magnifier: AddMagnifier(); break;
    case RewardType::Compas: AddCompass(); break;
    case RewardType::Timer: AddTimer(); break;
  }
  prefs::save();
}

engine::Routine RewardPanelHandler::hide_after(double seconds) {
  co_await engine::wait_seconds(seconds);
  if (rewardScreenPanel) rewardScreenPanel->set_active(false);
}

// Changes the counts without saving, so the caller must save afterwards; pay and PayLeftOver both
// do, which puts the cleared record and the new count into one save. Coins and tickets return
// early after refreshing the header, while the three power-ups fall through to the shared button
// update at the end.
void RewardPanelHandler::add_prize(RewardType type, int amount) {
  switch (type) {
    case RewardType::Coins:
      GameData::SetCoins(GameData::GetCoins() + amount);
      GameCurrencyHandler::RefreshHeader();
      return;
    case RewardType::Tickets:
      GameData::SetTickets(GameData::GetTickets() + amount);
      GameCurrencyHandler::RefreshHeader();
      return;
    case RewardType::Magnifier: prefs::add_int("MAGNIFIER", amount); break;
    case RewardType::Compas:
      prefs::add_int("COMPASS", amount);
      engine::log::info(std::to_string(prefs::get_int("COMPASS")) + "CompassesAll");
      break;
    case RewardType::Timer: prefs::add_int("TIMER", amount); break;
  }
  if (auto* buttons = TimerCompass::instance.get()) buttons->UpdatePowerUpUiiStatus();
}

void RewardPanelHandler::AddCoins() { add_and_show(RewardType::Coins); }
void RewardPanelHandler::AddTickets() { add_and_show(RewardType::Tickets); }
void RewardPanelHandler::AddMagnifier() { add_and_show(RewardType::Magnifier); }
void RewardPanelHandler::AddCompass() { add_and_show(RewardType::Compas); }
void RewardPanelHandler::AddTimer() { add_and_show(RewardType::Timer); }

void RewardPanelHandler::add_and_show(RewardType type) {
  // A prize of 5 adds 5 after a plain claim and 10 after a doubled one. The labels are refreshed
  // afterwards, since they read the stored counts.
  add_prize(type, amountValue * multiplier);
  refresh_labels();
}

void RewardPanelHandler::PayLeftOver() {
  const auto prize = unpaid_rewards::kept_prize();
  if (!prize) return;
  // The record is cleared before the kind is checked, so a prize of unknown kind is dropped for
  // good instead of returning at each start.
  unpaid_rewards::forget_prize();
  // The stored number is cast to the enum only within 0 to 4. This relies on Timer staying the
  // last kind: one added after it would be refused here until the bound is moved.
  if (prize->type >= 0 && prize->type <= static_cast<int>(RewardType::Timer)) {
    add_prize(static_cast<RewardType>(prize->type), prize->amount);
    engine::log::info("A prize won in the last run was not paid yet; " + std::to_string(prize->amount) +
                      " of kind " + std::to_string(prize->type) + " are paid now");
  } else {
    engine::log::warning("Unpaid prize of unknown kind " + std::to_string(prize->type) + " dropped");
  }
  prefs::save();
}
