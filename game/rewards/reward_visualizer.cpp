/*
 * Plays the opening of the selected chest, one tap at a time. While rewards remain, each tap
 * starts reveal, which gives the next one and shows it; the tap after the last starts
 * show_overview, and the tap after that unloads the scene. Both routines run over several frames,
 * so busy_ is set before they start and cleared as their last step, and taps in between are
 * ignored. next_ counts up through the rewards while remaining_ counts down to zero.
 */
#include "game/rewards/reward_visualizer.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/rewards/chest_manager.hpp"
#include "game/rewards/unpaid_rewards.hpp"

namespace {

namespace tween = engine::tween;

constexpr float bob_height = 30;
constexpr double bob_seconds = 0.3;

void grow(engine::GameObject* background, float to, double seconds) {
  if (!background) return;
  tween::scale(background->transform(), to, seconds);
}

}  // namespace

void RewardVisualizer::on_first_frame() {
  chest_ = engine().service<ChestStore_DataAsset>().selectedChest;
  if (!chest_) engine::log::warning("Reward scene opened with no chest; the next tap closes it");
  // No chest counts as zero rewards, and Tap tests for the missing chest before it starts a
  // routine, so neither routine runs with a null chest_.
  remaining_ = chest_ ? static_cast<int>(chest_->quantityOfReward.size()) : 0;
  show_remaining();
  if (chestImage && chest_) {
    chestImage->set_sprite(chest_->chestImage);
    // A negative chestId becomes a very large unsigned number, so this one comparison turns away
    // both ends and the picture keeps its own colour.
    const auto kind = static_cast<std::size_t>(chest_->chestId);
    if (kind < chestTints.size()) chestImage->color = chestTints[kind];
  }
  if (rewardImage) {
    // Remembered before any reveal moves the picture; Tap puts it back here, so each reward flies
    // in from the same place.
    reward_start_ = rewardImage->rect_transform()->anchored_position;
    rewardImage->game_object().set_active(false);
  }
  // Scaled to nothing rather than switched off, so that reveal can grow them in after the picture
  // has arrived.
  for (auto* background : {nameBackground.get(), descriptionBackground.get(), quantityBackground.get()})
    if (background) background->transform().local_scale = {0, 0, 1};
  if (chestImage) {
    auto* rect = chestImage->rect_transform();
    engine::ui::anchor_move_y(*rect, rect->anchored_position.y + bob_height, bob_seconds)
        ->set_loops(1000, tween::LoopType::Yoyo);
  }
}

void RewardVisualizer::show_remaining() {
  if (remainingText) remainingText->text = std::to_string(remaining_);
}

void RewardVisualizer::Tap() {
  if (busy_) return;
  if (overview_shown_ || !chest_) {
    if (chestImage) tween::kill_target(&chestImage->game_object());
    engine().scenes().unload(reward_scene_name);
    engine::log::info("Reward scene closed");
    // Left true on purpose in this branch: further taps before the scene is gone must not ask for
    // the unload again.
    busy_ = true;
    return;
  }
  busy_ = true;
  if (remaining_ > 0) {
    if (rewardImage) rewardImage->rect_transform()->anchored_position = reward_start_;
    start_routine(reveal());
  } else {
    start_routine(show_overview());
  }
}

engine::Routine RewardVisualizer::reveal() {
  // Paused, not stopped: restarted from wherever it stood, the bob would creep up with each reward.
  if (chestImage) tween::pause_target(&chestImage->game_object());
  for (auto* background : {nameBackground.get(), descriptionBackground.get(), quantityBackground.get()})
    grow(background, 0, 0.01);
  if (chestImage) {
    auto& t = chestImage->game_object().transform();
    tween::scale(t, 1.2f, 0.1)->on_complete([&t] { tween::scale(t, 1.f, 0.1); });
  }
  co_await engine::wait_seconds(0.1);
  const Reward& reward = *chest_->quantityOfReward[next_];
  // Given before its picture and texts appear, and the record is moved on at once with no wait in
  // between, so the scene cannot be closed between the two steps. For the first reward next_ is 0
  // and the record gets 1 as its new start.
  reward.GiveReward();
  unpaid_rewards::keep(chest_->quantityOfReward, next_ + 1);
  if (rewardQuantity) rewardQuantity->text = "x" + std::to_string(reward.quantity);
  if (rewardName) rewardName->text = reward.rewardName;
  if (rewardDescription) rewardDescription->text = reward.rewardDiscription;
  if (rewardImage) {
    rewardImage->game_object().set_active(true);
    rewardImage->set_sprite(reward.rewardImage);
    // Without a show position the target is the start position, so the picture appears in place
    // and does not travel.
    const engine::Vec2 to = rewardShowPos ? rewardShowPos->anchored_position : reward_start_;
    engine::ui::anchor_move(*rewardImage->rect_transform(), to, 0.3)->set_ease(tween::Ease::InQuad);
  }
  co_await engine::wait_seconds(0.3);
  // The three backgrounds grow one after another, 0.1 seconds each. With the 0.1 and 0.3 second
  // waits before them, a reveal blocks taps for about 0.7 seconds.
  for (auto* background : {nameBackground.get(), descriptionBackground.get(), quantityBackground.get()}) {
    grow(background, 1, 0.1);
    co_await engine::wait_seconds(0.1);
  }
  // The counters move only after the whole show, so the number left drops when the reward is fully
  // visible. next_ must not change earlier, because the reward and the record above are both taken
  // from it.
  --remaining_;
  ++next_;
  show_remaining();
  if (chestImage) tween::play_target(&chestImage->game_object());
  busy_ = false;
}

engine::Routine RewardVisualizer::show_overview() {
  // The bob is ended here, not paused as in reveal, because it would pull against the move to the
  // final position below.
  if (chestImage) tween::kill_target(&chestImage->game_object());
  if (rewardImage) rewardImage->game_object().set_active(false);
  for (auto* background : {nameBackground.get(), descriptionBackground.get(), quantityBackground.get()})
    if (background) background->set_active(false);
  // The glow is moved by the chest's own offset: with the chest at height 100 and its final place
  // at 300, the glow rises by 200 from wherever it stands.
  if (chestImage && chestFinalPos) {
    auto* chest = chestImage->rect_transform();
    // The glow keeps its place behind the chest as it moves.
    if (chestGlow)
      engine::ui::anchor_move(*chestGlow, chestGlow->anchored_position + chestFinalPos->anchored_position -
                                              chest->anchored_position, 0.5);
    engine::ui::anchor_move(*chest, chestFinalPos->anchored_position, 0.5);
  }
  if (overview) {
    overview->set_active(true);
    for (const auto& reward : chest_->quantityOfReward)
      if (overviewCell) overviewCell(*overview, *reward);
  }
  co_await engine::wait_seconds(0.5);
  if (hintText) hintText->text = "Tap to close";
  // Set only after the half-second move, together with the hint, so the next tap closes the scene
  // instead of starting the overview again.
  overview_shown_ = true;
  busy_ = false;
}
