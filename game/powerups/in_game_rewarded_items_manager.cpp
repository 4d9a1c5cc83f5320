/*
 * Offers one random power-up for a rewarded video when the treasure cart event fires. The event
 * shows the panel, draws an index, sets the icon and binds the button to the request for that
 * index. The request passes a static callback to the ad code, and the callback stores the grant,
 * refreshes the count texts and hides the offer. RandomReward ties icon and button together, so it
 * must be drawn before the button is bound.
 */
#include "game/powerups/in_game_rewarded_items_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/random.hpp"
#include "game/core/service_calls.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/powerups/power_up_ads.hpp"
#include "game/powerups/power_up_counts.hpp"
#include "game/powerups/timer_compass.hpp"
#include "game/rewards/events.hpp"

void InGameRewardedItemsManager::on_created() {
  if (!instance) instance = this;
}

void InGameRewardedItemsManager::on_destroyed() {
  if (instance == this) instance = nullptr;
}

void InGameRewardedItemsManager::on_shown() {
  engine::Ref<InGameRewardedItemsManager> self(this);
  listener_ = Events::TreasureCartClicked->add([self] {
    if (self) self->SetTreasureboxRewardedPanel();
  });
}

void InGameRewardedItemsManager::on_hidden() {
  // Each showing adds a listener, so it is taken off here; left on, the next showing would make
  // one cart click open the offer twice.
  Events::TreasureCartClicked->remove(listener_);
  listener_ = 0;
}

void InGameRewardedItemsManager::SetTreasureboxRewardedPanel() {
  set_shown(ItemPickablePanel, true);
  const int count = static_cast<int>(iconSprites.size());
  // The draw is bounded by the number of sprites, so a fourth sprite also needs a case in
  // OnRewardedButton_Click, or its offer would have a button that does nothing.
  RandomReward = engine().service<engine::Random>().range(0, count);
  if (auto* icon = icon_Image.get(); icon && RandomReward < count)
    icon->set_sprite(iconSprites[static_cast<std::size_t>(RandomReward)]);
  OnRewardedButton_Click();
}

void InGameRewardedItemsManager::OnRewardedButton_Click() {
  auto* button = collectionButton.get();
  if (!button) return;
  // Handlers of an earlier offer go first, or one press would also request that offer's video.
  button->on_click.remove_all();
  engine::Ref<InGameRewardedItemsManager> self(this);
  // An index of 1 binds the magnifier request; one outside 0 to 2 leaves this null and the button
  // without a handler.
  void (InGameRewardedItemsManager::*request)() = nullptr;
  if (RandomReward == 0) request = &InGameRewardedItemsManager::showRewardedVideoCompass;
  if (RandomReward == 1) request = &InGameRewardedItemsManager::showRewardedVideoMagnifier;
  if (RandomReward == 2) request = &InGameRewardedItemsManager::showRewardedVideoTimer;
  if (!request) return;
  button->on_click.add([self, request] {
    if (self) ((*self).*request)();
  });
}

// Note the sub-placement "Magnifer": the treasure box's videos report under that name.
void InGameRewardedItemsManager::showRewardedVideoCompass() {
  power_up_ads::request("Compass", &InGameRewardedItemsManager::onVideoSucceedCallBackCompass);
}
void InGameRewardedItemsManager::showRewardedVideoMagnifier() {
  power_up_ads::request("Magnifer", &InGameRewardedItemsManager::onVideoSucceedCallBackMagnifier);
}
void InGameRewardedItemsManager::showRewardedVideoTimer() {
  power_up_ads::request("Timer", &InGameRewardedItemsManager::onVideoSucceedCallBackTimer);
}

namespace {
// The video may end after the level was left: only live instances are reached.
void after_treasure_grant(const char* key, const char* log_line, const char* event) {
  power_ups::grant_one(key);
  engine::log::info(log_line);
  service_calls::log_event(event);
  // Comes after the grant because updateUITexts reads the stored counts again.
  if (auto* compass = TimerCompass::instance.get()) compass->updateUITexts();
  if (auto* offer = InGameRewardedItemsManager::instance.get()) set_shown(offer->ItemPickablePanel, false);
  power_ups::report_watched_video();
}
}  // namespace

void InGameRewardedItemsManager::onVideoSucceedCallBackCompass() {
  after_treasure_grant(power_ups::compass_key, "Timer Compass Played", "InGameTreasureBox_Compass");
}
void InGameRewardedItemsManager::onVideoSucceedCallBackMagnifier() {
  after_treasure_grant(power_ups::magnifier_key, "Timer Magnifier Played", "InGameTreasureBox_Magnifier");
}
void InGameRewardedItemsManager::onVideoSucceedCallBackTimer() {
  after_treasure_grant(power_ups::timer_key, "Timer Rewarded Played", "InGameTreasureBox_Timer");
}

void InGameRewardedItemsManager::NoThanksButton() { set_shown(ItemPickablePanel, false); }
