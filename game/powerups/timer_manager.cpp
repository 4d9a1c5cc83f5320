/*
 * Counts a timer down, draws it as a coloured bar and a text, and tells listeners when it runs
 * out. StartTimer takes the widgets and the time, on_frame takes off each frame's share and then
 * either draws or ends, and AddTimer spends an owned power-up for more time. The ended event keeps
 * its handlers in a list that is replaced and not edited, so it can change while it is being
 * invoked.
 */
#include "game/powerups/timer_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/prefs.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/powerups/in_app_panel_manager.hpp"
#include "game/powerups/power_up_counts.hpp"
#include "game/rewards/daily_reward_manager.hpp"

TimerEndedEvent::Id TimerEndedEvent::add(Handler handler) {
  const Id id = next_id_.fetch_add(1);
  std::shared_ptr<const List> current = handlers_.load();
  for (;;) {
    // A copy is edited and then swapped in. If the list was changed in between, the exchange fails
    // and loads the newer one into current, and the copy is made again from that, so no entry is
    // lost.
    auto next = std::make_shared<List>(*current);
    // The handler is copied and not moved, because a failed exchange needs it again.
    next->push_back({id, handler});
    std::shared_ptr<const List> replacement = std::move(next);
    if (handlers_.compare_exchange_weak(current, replacement)) return id;
  }
}

void TimerEndedEvent::remove(Id id) {
  std::shared_ptr<const List> current = handlers_.load();
  for (;;) {
    auto next = std::make_shared<List>(*current);
    std::erase_if(*next, [id](const Entry& e) { return e.id == id; });
    std::shared_ptr<const List> replacement = std::move(next);
    if (handlers_.compare_exchange_weak(current, replacement)) return;
  }
}

bool TimerEndedEvent::has_handlers() const { return !handlers_.load()->empty(); }

void TimerEndedEvent::invoke() const {
  // Holds this version of the list for the whole loop, so a handler may add or remove entries
  // without upsetting it. One removed meanwhile can still be called in this round.
  const auto handlers = handlers_.load();
  for (const auto& e : *handlers)
    if (e.handler) e.handler();
}

engine::Color countdown_colour(float share) {
  const engine::Color red{1, 0, 0, 1};
  const engine::Color yellow{1, 235.f / 255.f, 4.f / 255.f, 1};
  const engine::Color green{0, 1, 0, 1};
  auto blend = [](engine::Color a, engine::Color b, float w) {
    return engine::Color{a.r + (b.r - a.r) * w, a.g + (b.g - a.g) * w, a.b + (b.b - a.b) * w, 1};
  };
  // A share of 0.25 gives weight 0.5, halfway from red to yellow, and 0.75 is halfway from yellow
  // to green. Both halves meet in yellow at 0.5, so the colour does not jump.
  if (share < 0.5f) return blend(red, yellow, std::clamp(2 * share, 0.f, 1.f));
  return blend(yellow, green, std::clamp((share - 0.5f) * 2, 0.f, 1.f));
}

std::string countdown_text(float seconds_left) {
  // 90.7 seconds gives 1 minute and 30 seconds, shown as 01:30; 9.5 seconds shows as 09.
  const int minutes = static_cast<int>(std::floor(seconds_left / 60));
  const int seconds = static_cast<int>(std::floor(std::fmod(seconds_left, 60.f)));
  if (minutes <= 0) return fmt::format("{:02}", seconds);
  return fmt::format("{:02}:{:02}", minutes, seconds);
}

void TimerManager::on_created() { instance = this; }

void TimerManager::on_destroyed() {
  if (instance == this) instance = nullptr;
}

void TimerManager::on_first_frame() { prefs::ensure_int(power_ups::timer_key, 0); }

void TimerManager::StartTimer(float TotalTime, engine::ui::Image* fill, engine::ui::Text* txt) {
  timerDuration = timerRemaining = TotalTime;
  timerFillImage = fill;
  timerProgressText = txt;
  timerRunning = true;
  if (fill) fill->set_fill_amount(1);
  if (txt) txt->text = fmt::format("{:02}:{:02}", 0, static_cast<int>(TotalTime));
}

void TimerManager::StopTimer() { timerRunning = false; }
void TimerManager::FinishTimer() { timerRunning = false; }

void TimerManager::GrantTimeAndResume(float gtime) {
  // Replaces the time left and keeps timerDuration: 30 seconds granted on a timer of 120 draw the
  // bar from a quarter.
  timerRemaining = gtime;
  timerRunning = true;
  engine::log::info("rewarded Call Back");
}

void TimerManager::on_frame() {
  if (!timerRunning) return;
  timerRemaining -= static_cast<float>(engine().time().delta_time());
  if (timerRemaining <= 0) {
    // Cleared before the handlers run, so one that calls GrantTimeAndResume is not undone
    // afterwards.
    timerRunning = false;
    auto* gm = GameManager::instance.get();
    // Outside game play the timer still stops, but no handler is called.
    if (gm && gm->IsGamePlayState() && OnTimerEnded.has_handlers()) OnTimerEnded.invoke();
    return;
  }
  draw();
}

void TimerManager::draw() {
  const float share = timerDuration > 0 ? timerRemaining / timerDuration : 0;
  if (auto* fill = timerFillImage.get()) {
    fill->set_fill_amount(share);
    fill->color = countdown_colour(share);
  }
  if (auto* text = timerProgressText.get()) text->text = countdown_text(timerRemaining);
}

void TimerManager::AddTimer() {
  if (!IsTimerAvailable()) {
    if (auto* panel = inAppPanelManager::instance.get()) panel->openTimer();
    return;
  }
  timerRemaining += PwrUpTime_Add;
  // The new total becomes the full bar: 10 seconds left and 30 added make both values 40, a share
  // of 1.
  timerDuration = timerRemaining;
  timerRunning = true;
  draw();
  power_ups::spend_one(power_ups::timer_key);
  prefs::save();
  SetGPPowerNotifs();
  if (auto* missions = DailyRewardManager::instance.get()) missions->Use_Timer();
}

bool TimerManager::IsTimerAvailable() const { return power_ups::owned(power_ups::timer_key) > 0; }

void TimerManager::SetGPPowerNotifs() {
  // Shown whatever the count is, as AddTimer opens the offer when none is owned.
  if (auto* button = TimerButton.get()) button->game_object().set_active(true);
  const int count = power_ups::owned(power_ups::timer_key);
  set_shown(Notif_Timer_Count_Gp_BG, count > 0);
  set_shown(Notif_plus_BG, count == 0);
  if (auto* t = Notif_Timer_Count_Gp_Txt.get()) t->text = power_ups::badge_text(count);
}
