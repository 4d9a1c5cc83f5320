/*
 * Runs a hard challenge level from its selection to its start or the player's giving up.
 * SetlevelByCount_Ch_Hard sets the mode, prepares the screen, loads the level and holds back the
 * home button and two power-ups. The info panel follows a second later, and StartLevelBtnClciked
 * hides it and gives the controls back.
 */
#include "game/modes/challenge/ch_hard_mode_levelmanager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/service_calls.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/play/ui_manager_trove.hpp"

void Ch_HardModeLevelmanager::on_created() {
  // The slot is filled before the base class runs, so code reached from there can already find
  // this manager.
  Instance = this;
  ChallengeLevelManager::on_created();
}

void Ch_HardModeLevelmanager::on_destroyed() {
  if (Instance == this) Instance = nullptr;
  ChallengeLevelManager::on_destroyed();
}

void Ch_HardModeLevelmanager::LevelSettings() {
  // Without a UI manager, FillImage and TimerText keep whatever they referred to before.
  if (auto* ui = UIManagerTrove::instance.get()) {
    FillImage = ui->Ch_TimerFillbarSide;
    TimerText = ui->Ch_TimerTextSide;
    set_shown(ui->Ch_HardParent, false);
    if (auto* bar = ui->scrollRect.get()) bar->game_object().set_active(false);
  }
  engine::log::info("playing challenge Hard, level settings");
}

void Ch_HardModeLevelmanager::let_player_act(bool allowed) {
  auto* ui = UIManagerTrove::instance.get();
  if (!ui) return;
  if (auto* home = ui->HomeBtnInGP.get()) home->game_object().set_active(allowed);
  set_pressable(ui->MagnifyBtn, allowed);
  set_pressable(ui->CompasBtn, allowed);
}

void Ch_HardModeLevelmanager::SetlevelByCount_Ch_Hard(int LvlNum) {
  // Set before anything else so that the steps below, level loading included, see Ch_Hard in
  // GameManager::current_mode().
  if (auto* gm = GameManager::instance.get()) gm->gamemode = GameMode::Ch_Hard;
  CurrentLevelNum = LvlNum;
  LevelSettings();
  listen_for_time_out();
  take_over_screen();
  // LevelSettings hides only this mode's own parent; the special mode's is hidden here, so neither
  // shows.
  if (auto* ui = UIManagerTrove::instance.get()) set_shown(ui->Ch_SpParent, false);
  load_level(LvlNum);
  invoke_after(1, [this] { ShowInfoPanel(); });
  let_player_act(false);
}

// Turns the controls on without waiting for a start press.
void Ch_HardModeLevelmanager::level_did_not_load() { let_player_act(true); }

void Ch_HardModeLevelmanager::StartLevelBtnClciked() {
  engine::log::info("Hard MOde");
  // Reverses the hiding done in LevelSettings, so the item bar returns only once the level starts.
  if (auto* ui = UIManagerTrove::instance.get())
    if (auto* bar = ui->scrollRect.get()) bar->game_object().set_active(true);
  let_player_act(true);
  set_shown(infoPanel, false);
  engine().time().set_time_scale(1);
}

void Ch_HardModeLevelmanager::MissOutBtn() {
  leave_to_challenge_screen(false);
  // The flag is read at each press, so a changed remote value applies to the next one.
  if (service_calls::tuning::ForcedAds()) service_calls::show_interstitial("LevelComplete", "LevelComplete");
  report_give_up();
}
