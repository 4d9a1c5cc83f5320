#include "game/rewards/daily_reward_calendar.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "game/core/prefs.hpp"
#include "game/rewards/countdown_record.hpp"
#include "game/rewards/events.hpp"
#include "game/rewards/timer_managers.hpp"

namespace {

constexpr const char* started_key = "DailyCalendarStarted";
constexpr const char* day_key = "DailyCalendarDay";

stored_time::LocalTime next_midnight() { return stored_time::today() + std::chrono::days{1}; }

// A record written while the clock ran far ahead (a year, say) is pulled back to the coming
// midnight, so setting the clock back cannot lock the calendar for that long. One day of slack
// keeps a clock set back by a day from making today's prize claimable again.
std::optional<CountdownRecord> due_record() {
  auto record = day_countdowns.get(calendar_record_id);
  if (record && record->GetDateTarget() > next_midnight() + std::chrono::days{1}) {
    record->SaveNewDateTimeTarget(next_midnight());
    day_countdowns.save(*record, calendar_record_id);
  }
  return record;
}

}  // namespace

void DailyRewardCalendar::StartDayTimer() {
  if (started()) return;
  prefs::set_int(started_key, 1);
  prefs::set_int(day_key, 0);
  day_countdowns.save(CountdownRecord(stored_time::now()), calendar_record_id);
  prefs::save();
  engine::log::info("Daily reward calendar started");
  if (instance) instance->refresh();
}

bool DailyRewardCalendar::started() { return prefs::get_int(started_key) == 1; }

bool DailyRewardCalendar::CanClaim() {
  if (!started()) return false;
  // A damaged record is logged and read as due: the player gets today's prize rather than none.
  const auto record = due_record();
  return !record || record->CanBeUsed();
}

int DailyRewardCalendar::NextDay() {
  return std::clamp(prefs::get_int(day_key), 0, static_cast<int>(calendar_prizes.size()) - 1);
}

void DailyRewardCalendar::Claim() {
  if (!CanClaim()) return;
  RewardPanelHandler* reward_panel = Events::OnGetRewardPanel();
  if (!reward_panel) {
    engine::log::warning("Daily reward calendar: no reward panel to pay through; the prize waits");
    return;
  }
  const int day = NextDay();
  const auto& prize = calendar_prizes[static_cast<std::size_t>(day)];
  prefs::set_int(day_key, (day + 1) % static_cast<int>(calendar_prizes.size()));
  day_countdowns.save(CountdownRecord(next_midnight()), calendar_record_id);
  prefs::save();
  reward_panel->SetRewardPanel(prize.picture, prize.amount, prize.type, "DailyReward", false);
  refresh();
}

void DailyRewardCalendar::Open() {
  if (panel) panel->set_active(true);
  refresh();
}

void DailyRewardCalendar::Close() {
  if (panel) panel->set_active(false);
}

void DailyRewardCalendar::refresh() {
  const bool can_claim = CanClaim();
  const int next = NextDay();
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (days[i].claimedMark) days[i].claimedMark->set_active(static_cast<int>(i) < next);
    if (days[i].todayFrame) days[i].todayFrame->set_active(static_cast<int>(i) == next);
  }
  if (claimButton) claimButton->set_active(can_claim);
  if (marker) marker->set_active(can_claim);
  if (button) button->set_active(started());
  if (countdownText) {
    const auto record = due_record();
    countdownText->text = can_claim || !record ? "Your prize is ready!"
                                               : "Next prize in " + record->GetRemainingTimeStringHours();
  }
}

void DailyRewardCalendar::on_frame() {
  // The texts change once a second; the frames in between have nothing new to show.
  const auto second = std::chrono::floor<std::chrono::seconds>(stored_time::now()).time_since_epoch().count();
  if (second == shown_second_) return;
  shown_second_ = second;
  refresh();
}
