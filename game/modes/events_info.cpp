/*
 * Supplies the event's data and fills the events panel from it. Rewards carry a kind number rather
 * than a picture, and LoadData looks the picture up in allRewardsSprites.
 */
#include "game/modes/events_info.hpp"

#include "engine/core/game_object.hpp"

EventsInfoScriptable treasure_hunt_event() {
  // Each reward pair is kind, then amount: {1, 3} is three of kind 1, which event_reward_images
  // pictures as "emoji_compass".
  return {.eventName = "Treasure Hunt",
          .eventSprite = "emoji_island",
          .timeToComplete = 7,
          .rewards = {{0, 500}, {1, 3}, {2, 3}, {3, 2}}};
}

std::vector<RewardImage> event_reward_images() {
  return {{0, "emoji_coin"}, {1, "emoji_compass"}, {2, "emoji_magnifier"}, {3, "emoji_hourglass"}};
}

void EvemtInfoHandler::LoadData() {
  if (auto* name = eventNameText.get()) name->text = infoScriptable.eventName;
  if (auto* icon = eventIcon.get()) icon->set_sprite(infoScriptable.eventSprite);
  if (auto* timer = timerText.get()) timer->text = std::to_string(infoScriptable.timeToComplete);
  // The reward places show the event's rewards in order; places beyond them stay hidden.
  for (std::size_t i = 0; i < eventRewards.size(); ++i) {
    // The parent of the picture is switched, not the picture itself, so a place hidden for a
    // shorter event comes back when a longer one needs it.
    const RewardView& view = eventRewards[i];
    const bool used = i < infoScriptable.rewards.size();
    if (auto* picture = view.picture.get())
      if (auto* place = picture->game_object().parent()) place->set_active(used);
    if (!used) continue;
    const EventReward& reward = infoScriptable.rewards[i];
    // A kind with no entry here leaves the place's previous picture standing. If a kind is listed
    // twice, the later entry wins.
    for (const RewardImage& image : allRewardsSprites)
      if (image.reward == reward.reward && view.picture) view.picture->set_sprite(image.rewardSprite);
    // An amount of 500 reads "X500".
    if (auto* amount = view.amount.get()) amount->text = "X" + std::to_string(reward.amount);
  }
}
