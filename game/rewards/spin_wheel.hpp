#pragma once
// The prize wheel: eight segments, a spin for a ticket, a rewarded video or the free first spin,
// and the segment under the pointer where the wheel comes to rest pays through the reward panel.
// It also opens by itself on the first run and then at most once every 24 hours.
//
// Stored: "SpinWheelTutorial" (0 hint not shown, 1 free spin pending, 2 free spin used),
// "isDailySpinForFirstTime", "dailySpinInMiliSecondsToStore" (millisecond stamp of the last
// automatic opening; absent or unreadable reads as 0).

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/run_scoped.hpp"
#include "game/rewards/reward_panel_handler.hpp"

struct WheelPrize {
  int amount;
  RewardType type;
  const char* label;
  const char* picture;
};

inline constexpr std::array<WheelPrize, 8> wheel_prizes{{
    {100, RewardType::Coins, "SpinWheelCoin", "emoji_coin"},
    {3, RewardType::Compas, "SpinWheelCompass", "emoji_compass"},
    {2, RewardType::Magnifier, "SpinWheelMagnifier", "emoji_magnifier"},
    {1, RewardType::Tickets, "SpinWheelTickets", "ui_ticket"},
    {1, RewardType::Timer, "SpinWheelTimer", "emoji_hourglass"},
    {1, RewardType::Magnifier, "SpinWheelMagnifier", "emoji_magnifier"},
    {500, RewardType::Coins, "SpinWheelCoin", "emoji_coin"},
    {1, RewardType::Compas, "SpinWheelCompass", "emoji_compass"},
}};

// 24 hours in milliseconds, and not one less.
inline constexpr long long automatic_opening_gap_ms = 86'400'000;

class SpinWheel : public engine::Component {
 public:
  static inline RunScoped<SpinWheel*> spinWheel;

  engine::Ref<engine::GameObject> claimRewardDialogue;
  // Segment s sits s × 45° clockwise from the top of the wheel; the pointer is at the top.
  engine::Ref<engine::ui::RectTransform> spin;
  engine::Ref<engine::GameObject> dailySpin;
  engine::Ref<engine::GameObject> SpinWheelPanel;
  engine::Ref<engine::GameObject> Handanimation;
  engine::Ref<engine::ui::Image> claimRewardImage;
  engine::Ref<engine::GameObject> SpinWheelBtn, CloseBtn, NoThanksBtn, RewardedBtn;
  // The in-level first-spin hint, hidden once it is used.
  engine::Ref<engine::GameObject> SpinWheelTutorial;
  std::vector<std::string> reward;
  bool spinning = false;
  float anglePerItem = 0;
  int randomTime = 0;
  int spinnumber = -1;
  bool isSpinStopped = false;
  RewardPanelHandler* rewardPanelHandler = nullptr;

  void initializeSpin();
  void clickOnDailySpinButton();
  void clickOnDailySpinButtonTutorial();
  void clickOnSpinbutton();
  void StartSpin();
  void clickOnCrossButton();
  void giveReward();

  // The segment under the pointer for a wheel turned `degrees` (counter-clockwise positive).
  static int segment_at(float degrees, int segments);

 protected:
  void on_created() override;
  void on_destroyed() override;

 private:
  void show_spin_buttons();
  void schedualSpin();
  void prepare_open();
  engine::Routine turn();
  // The ticking while the wheel turns.
  engine::Routine tick();
};

// The spin-by-video button: the free first spin while it is pending, otherwise a rewarded video.
class RewardSpinWheel : public engine::Component {
 public:
  SpinWheel* SW = nullptr;

  void onClick();
  void onClickRewardedVideo();

 private:
  void spin_after_video(const std::string& subPlaceholder);
};
