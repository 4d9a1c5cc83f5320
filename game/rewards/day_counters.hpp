#pragma once
// The components that notice a new day and start the day's resets:
// - DateCounter: a 24-hour countdown ("Day" + 0); when it falls due the missions reset and a new
//   countdown starts 24 hours from that moment (not at a fixed hour).
// - DateCalculator / Date_Counter_for_Shop_Manager: a change of the local calendar date against
//   the date last checked, at start and in every frame.
// - Date: a clock label.
// Both mission counters may run at once; the missions then reset at whichever comes first.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "game/rewards/timer_managers.hpp"

namespace engine::ui {
class Text;
}
class DailyRewardManager;

class DateCounter : public TimerManagerForDailyRewardSystem {
 public:
  engine::ui::Text* timerDisplayer = nullptr;
  DailyRewardManager* dailyRewardManager = nullptr;

 protected:
  void on_first_frame() override { setDay(0, 1); }
  void on_frame() override;
};

// The keys of one calendar check; the shop keeps its own set.
struct CalendarCheckKeys {
  std::string_view last_checked_date;
  std::string_view can_initialize_data;
  std::string_view day_is_started;  // + "0"
  std::string_view date_checked;
  bool logs_reset_line;
};

class CalendarDayCheck : public engine::Component {
 public:
  int yourInteger = 0;  // days added to the date in the "New Date: " line only

  explicit CalendarDayCheck(const CalendarCheckKeys& keys) : keys_(keys) {}

  void CompareDate();

 protected:
  void on_first_frame() override { CompareDate(); }
  void on_frame() override;
  virtual void reset_for_new_day() = 0;

 private:
  void SaveCurrentDate();

  const CalendarCheckKeys& keys_;
};

inline constexpr CalendarCheckKeys mission_calendar_keys{"LastCheckedDate", "CanInitializeData", "DayIsStarted",
                                                         "DateChecked", true};
inline constexpr CalendarCheckKeys shop_calendar_keys{"LastCheckedDatefor_Shop_Manager",
                                                      "CanInitializeDatafor_Shop_Manager",
                                                      "DayIsStartedfor_Shop_Manager", "DateCheckedfor_Shop_Manager",
                                                      false};

class DateCalculator : public CalendarDayCheck {
 public:
  static constexpr std::string_view LastCheckedDateKey = "LastCheckedDate";
  DailyRewardManager* dailyRewardManager = nullptr;

  DateCalculator() : CalendarDayCheck(mission_calendar_keys) {}

 protected:
  void reset_for_new_day() override;
};

class Date_Counter_for_Shop_Manager : public CalendarDayCheck {
 public:
  static constexpr std::string_view LastCheckedDateKey = "LastCheckedDatefor_Shop_Manager";
  // The daily shop's reset; the shop sets it when it is built.
  std::function<void()> ResetShop;

  Date_Counter_for_Shop_Manager() : CalendarDayCheck(shop_calendar_keys) {}

 protected:
  void reset_for_new_day() override {
    if (ResetShop) ResetShop();
  }
};

// The time left until the next local midnight, where the calendar check draws new missions.
class NextDayCountdown : public engine::Component {
 public:
  engine::ui::Text* label = nullptr;

 protected:
  void on_frame() override;
};

class Date : public engine::Component {
 public:
  engine::ui::Text* largeText = nullptr;

 protected:
  void on_frame() override;
};
