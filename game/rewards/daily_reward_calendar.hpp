#pragma once
// The daily-reward calendar: seven days of login prizes, one claim per calendar day.
//
// Started once from play (enough items found in a level); from then on a prize can be claimed
// whenever its countdown, kept as a day record under "Day" + 1, has fallen due. A claim sets the
// next one due at the coming local midnight, and that target never moves earlier: a device clock
// set back, then forward again, pays nothing more on the same real day. A missed day does not start the week over: the next
// claim simply takes the next day's prize, so a player who skips a day loses nothing already
// earned. After day seven the week starts again at day one.
//
// Stored: "DailyCalendarStarted" (1 once started), "DailyCalendarDay" (prizes claimed this week,
// 0-6), the record "Day1".

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"
#include "game/core/run_scoped.hpp"
#include "game/rewards/reward_panel_handler.hpp"

struct CalendarPrize {
  int amount;
  RewardType type;
  const char* picture;
};

inline constexpr std::array<CalendarPrize, 7> calendar_prizes{{
    {100, RewardType::Coins, "emoji_coin"},
    {1, RewardType::Magnifier, "emoji_magnifier"},
    {1, RewardType::Tickets, "ui_ticket"},
    {2, RewardType::Compas, "emoji_compass"},
    {200, RewardType::Coins, "emoji_coin"},
    {1, RewardType::Timer, "emoji_hourglass"},
    {3, RewardType::Tickets, "ui_ticket"},
}};

inline constexpr int calendar_record_id = 1;

class DailyRewardCalendar : public engine::Component {
 public:
  static inline RunScoped<DailyRewardCalendar*> instance;

  // One card per day, with its claimed mark and the frame that marks today.
  struct DayCard {
    engine::Ref<engine::GameObject> claimedMark;
    engine::Ref<engine::GameObject> todayFrame;
  };
  std::vector<DayCard> days;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> claimButton;
  engine::Ref<engine::ui::Text> countdownText;
  // The home button's marker while a prize waits.
  engine::Ref<engine::GameObject> marker;
  engine::Ref<engine::GameObject> button;

  // Makes the first prize claimable; later calls change nothing.
  static void StartDayTimer();
  static bool started();
  // True when today's prize has not been claimed yet.
  static bool CanClaim();
  // The day (0-6) whose prize is next.
  static int NextDay();

  void Open();
  void Close();
  // Pays today's prize through the reward panel, once per calendar day.
  void Claim();
  void refresh();

 protected:
  void on_created() override { instance = this; }
  void on_shown() override { refresh(); }
  void on_frame() override;
  void on_destroyed() override {
    if (instance == this) instance = nullptr;
  }

 private:
  long long shown_second_ = -1;
};
