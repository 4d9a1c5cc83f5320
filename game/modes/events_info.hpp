#pragma once
// The events panel: the running event's name, picture, the days it runs and what it pays. The
// definitions are data; no event logic runs behind them.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

struct EventReward {
  int reward = 0;  // the reward kind, matched against `RewardImage.reward`
  int amount = 0;
};

struct EventsInfoScriptable {
  std::string eventName;
  std::string eventSprite;
  int timeToComplete = 0;  // days
  std::vector<EventReward> rewards;
};

struct RewardImage {
  int reward = 0;
  std::string rewardSprite;
};

// The game's event, and the pictures of the reward kinds an event can pay.
EventsInfoScriptable treasure_hunt_event();
std::vector<RewardImage> event_reward_images();

class EvemtInfoHandler : public engine::Component {
 public:
  // One reward's place in the panel: its picture and its amount.
  struct RewardView {
    engine::Ref<engine::ui::Image> picture;
    engine::Ref<engine::ui::Text> amount;
  };

  engine::Ref<engine::ui::Text> eventNameText;
  engine::Ref<engine::ui::Image> eventIcon;
  engine::Ref<engine::ui::Text> timerText;
  std::vector<RewardView> eventRewards;
  std::vector<RewardImage> allRewardsSprites;
  EventsInfoScriptable infoScriptable;

  void LoadData();

 protected:
  // The panel fills itself each time it opens.
  void on_shown() override { LoadData(); }
};
