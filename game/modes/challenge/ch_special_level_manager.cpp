/*
 * Runs a special challenge level against a countdown. SetlevelByCount_Ch_SP prepares the screen,
 * then nested delays lead through an optional ad and the level load to the info panel. The clock
 * starts only in StartLevelBtnClciked, which uses the level number and the timer widgets stored
 * during that preparation, so the preparation has to come first.
 */
#include "game/modes/challenge/ch_special_level_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/service_calls.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/play/ui_manager_trove.hpp"

void Ch_SpecialLevelManager::on_created() {
  Instance = this;
  ChallengeLevelManager::on_created();
}

void Ch_SpecialLevelManager::on_destroyed() {
  if (Instance == this) Instance = nullptr;
  ChallengeLevelManager::on_destroyed();
}

void Ch_SpecialLevelManager::LevelSettings() {
  if (auto* ui = UIManagerTrove::instance.get()) {
    // StartLevelBtnClciked hands these two widgets to the timer, so they must be set before the
    // start press.
    FillImage = ui->Ch_TimerFillbarMain;
    TimerText = ui->Ch_TimerTextmain;
    set_shown(ui->Ch_SpParent, false);
    if (auto* bar = ui->scrollRect.get()) bar->game_object().set_active(false);
  }
  set_shown(FailPanel, false);
  engine::log::info("playing challenge level settings");
}

void Ch_SpecialLevelManager::SetlevelByCount_Ch_SP(int LvlNum) {
  if (auto* gm = GameManager::instance.get()) gm->gamemode = GameMode::CH_Special;
  LevelSettings();
  // Kept as a member because the start press comes later and needs it to look up the countdown
  // length.
  CurrentLevelNum = LvlNum;
  if (auto* ui = UIManagerTrove::instance.get()) set_shown(ui->Ch_HardParent, false);
  set_shown(FailPanel, false);
  listen_for_time_out();
  take_over_screen();
  // The loading road: a second, an ad break when ads are on, four more seconds, then the level.
  invoke_after(1, [this, LvlNum] {
    // The flag is read when the first delay ends, not when the level was chosen. LvlNum is
    // captured by value because the surrounding call has returned by then.
    if (service_calls::tuning::ForcedAds()) service_calls::show_interstitial("AdBreak", "Gameplay");
    invoke_after(4, [this, LvlNum] {
      load_level(LvlNum);
      // Counted from the choice of level, the load comes after 1 + 4 = 5 seconds and the panel
      // after 7, if nothing holds up the delays.
      invoke_after(2, [this] { ShowInfoPanel(); });
      engine::log::info("level num " + std::to_string(LvlNum));
    });
  });
}

// With totalTime {40, 90}, level 0 gets 40 and level 1 gets 90; level 5 and level -1 also get 90,
// the last entry. An empty list gives 60, which also keeps back() from being called on an empty
// vector.
float Ch_SpecialLevelManager::time_of(int level) const {
  if (totalTime.empty()) return 60;
  if (level >= 0 && level < static_cast<int>(totalTime.size())) return totalTime[static_cast<std::size_t>(level)];
  return totalTime.back();
}

void Ch_SpecialLevelManager::StartLevelBtnClciked() {
  engine::log::info("SpecialMode");
  auto* ui = UIManagerTrove::instance.get();
  if (ui) set_shown(ui->Ch_SpParent, true);
  // A timer wired to this manager wins over the global one. With neither, the level starts without
  // a countdown, but the panel still closes.
  TimerManager* timer = timerManager ? timerManager.get() : TimerManager::instance.get();
  if (timer) {
    timer->SetGPPowerNotifs();
    timer->StartTimer(time_of(CurrentLevelNum), FillImage.get(), TimerText.get());
  }
  set_shown(infoPanel, false);
  engine().time().set_time_scale(1);
}

void Ch_SpecialLevelManager::MissOutBtn() {
  // Leaving comes before the ad request and the report, so the challenge screen is asked for
  // whether or not ads are on.
  leave_to_challenge_screen(true);
  engine::log::info("shw ch_inter");
  if (service_calls::tuning::ForcedAds()) service_calls::show_interstitial("AdBreak", "Special_LevelFail");
  report_give_up();
}
