/*
 * Notices that a day has passed and starts the resets, by two routes polled every frame. One
 * watches a countdown until it may be used; the other compares today's local date with the date
 * last stored. Both write their flags to the store before they call the reset, so the reset code
 * finds the new day's state already in place. The remaining code only writes times to labels.
 */
#include "game/rewards/day_counters.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "game/core/prefs.hpp"
#include "game/rewards/daily_reward_manager.hpp"

namespace {

// Callers run every frame, so a text that has not changed is not assigned again.
void show(engine::ui::Text* label, std::string text) {
  if (label && label->text != text) label->text = std::move(text);
}

std::optional<stored_time::LocalTime> stored_date(std::string_view key) {
  return stored_time::from_calendar_date(prefs::store().get_string(key));
}

}  // namespace

void DateCounter::on_frame() {
  if (!_Time) return;
  if (!_Time->CanBeUsed()) {
    show(timerDisplayer, _Time->GetRemainingTimeStringHours());
    return;
  }
  engine::log::info(_Time->GetRemainingTimeString());
  // With _Time empty, on_frame returns at its first line, so one expiry is not handled again
  // before a new countdown is there.
  _Time.reset();
  DeleteDay(0);
  prefs::set_int("CanInitializeData", 0);
  prefs::set_int(day_countdowns.started_key(0), 0);
  setDay(0, 1);
  engine::log::info("gggggggggggggggggggggggggggggggggggggg");
  if (auto* missions = dailyRewardManager ? dailyRewardManager : DailyRewardManager::instance.get())
    missions->ResetMissions();
}

void CalendarDayCheck::CompareDate() {
  const auto text = prefs::store().get_string(keys_.last_checked_date);
  if (!text.empty()) {
    const auto stored = stored_time::from_calendar_date(text);
    if (!stored) {
      engine::log::warning(std::string(keys_.last_checked_date) + " \"" + text +
                           "\" is not a date; today is taken as a new day");
    } else {
      const auto today = stored_time::today();
      // An equal or later stored date ends the check: with the 10th stored, the 9th and the 10th
      // change nothing and the 11th goes on. A clock set back therefore gives no extra reset.
      if (today <= *stored) return;
      engine::log::info("New Date: " + stored_time::to_calendar_date(today + std::chrono::days{yourInteger}));
    }
  }
  SaveCurrentDate();
}

void CalendarDayCheck::SaveCurrentDate() {
  prefs::store().set_string(keys_.last_checked_date, stored_time::to_calendar_date(stored_time::today()));
  prefs::set_int(keys_.can_initialize_data, 0);
  prefs::set_int(std::string(keys_.day_is_started) + "0", 0);
  prefs::set_int(keys_.date_checked, 0);
  // One save for the date and its flags: a stop in between must not leave "checked" set for good.
  prefs::save();
  if (keys_.logs_reset_line) engine::log::info("000000000000000000000000000000000");
  reset_for_new_day();
}

void CalendarDayCheck::on_frame() {
  if (prefs::get_int(keys_.date_checked) != 0) return;
  // An unreadable date gives no value here and goes on to CompareDate, which stores today in its
  // place and sets the checked flag back to 0.
  const auto stored = stored_date(keys_.last_checked_date);
  // The same comparison as CompareDate's, so a check started here always runs to its end.
  if (stored && stored_time::today() <= *stored) return;
  engine::log::info("kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk");
  prefs::set_int(keys_.date_checked, 1);
  CompareDate();
}

void DateCalculator::reset_for_new_day() {
  if (auto* missions = dailyRewardManager ? dailyRewardManager : DailyRewardManager::instance.get())
    missions->ResetMissions();
}

void NextDayCountdown::on_frame() {
  show(label, format_hours(stored_time::today() + std::chrono::days{1} - stored_time::now()));
}

void Date::on_frame() { show(largeText, stored_time::clock_label(stored_time::now())); }
