#include "game/rewards/daily_reward_calendar.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "game/core/prefs.hpp"
#include "game/rewards/countdown_record.hpp"
#include "game/rewards/events.hpp"
#include "game/rewards/timer_managers.hpp"

namespace {

stored_time::LocalTime next_midnight() { return stored_time::today() + std::chrono::days{1}; }

// The target last reported as ahead of the clock, so a clock set back is logged once, not on each
// refresh.
RunScoped<stored_time::LocalTime> reported_target{};

// A target beyond the coming midnight means the clock now reads a day before the last claimed
// day: it has been set back since that claim.
void report_clock_behind(stored_time::LocalTime target) {
  if (target <= next_midnight() || target == reported_target.get()) return;
  reported_target = target;
  engine::log::warning("Daily reward calendar: the clock reads before the last claimed day; the next prize waits until " +
                       stored_time::to_calendar_date(target));
}

constexpr const char* started_key = "DailyCalendarStarted";
constexpr const char* day_key = "DailyCalendarDay";

// The record's target is only ever written by a claim, as the midnight after the day claimed, so
// it is also the latest day ever claimed: the calendar never pays before the clock passes it. A
// clock set back therefore pays nothing, however far and however often; setting it back and then
// forward again cannot bring the target earlier. The price is that a claim made while the clock
// ran ahead (a year, say) holds the calendar until that day comes round for real.
std::optional<CountdownRecord> due_record() {
  auto record = day_countdowns.get(calendar_record_id);
  if (record) report_clock_behind(record->GetDateTarget());
  return record;
}

// Hours alone while the prize is less than a day away; whole days in front once the clock has
// been set back behind the last claimed day.
std::string wait_text(const CountdownRecord& record) {
  const auto whole_days = std::chrono::floor<std::chrono::days>(record.GetRemainingTime()).count();
  const std::string hours = record.GetRemainingTimeStringHours();
  return whole_days > 0 ? std::to_string(whole_days) + (whole_days == 1 ? " day " : " days ") + hours : hours;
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
    countdownText->text = can_claim || !record ? "Your prize is ready!" : "Next prize in " + wait_text(*record);
  }
}

void DailyRewardCalendar::on_frame() {
  // The texts change once a second; the frames in between have nothing new to show.
  const auto second = std::chrono::floor<std::chrono::seconds>(stored_time::now()).time_since_epoch().count();
  if (second == shown_second_) return;
  shown_second_ = second;
  refresh();
}
