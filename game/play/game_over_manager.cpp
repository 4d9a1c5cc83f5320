/*
 * Fails a level after a delay, unless it has ended by then. A new request replaces the pending
 * one, and the closing steps run under run_guarded.
 */
#include "game/play/game_over_manager.hpp"

#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/prefs.hpp"
#include "game/play/level_end_steps.hpp"
#include "game/shell/sounds_manager.hpp"

namespace {
// A missing manager counts as ended, which lets fail_after use the manager's pointer after this
// check without testing it.
bool level_has_ended() {
  const auto* gm = GameManager::instance.get();
  return !gm || gm->IsGameOverState() || gm->IsLevelCompleteState();
}
}  // namespace

void GameOverManager::GameOver(float time) {
  if (GameOverCor) stop_routine(GameOverCor);
  GameOverCor = start_routine(fail_after(time));
}

engine::Routine GameOverManager::fail_after(float time) {
  co_await engine::wait_seconds(time);
  if (level_has_ended()) co_return;
  co_await engine::wait_seconds(1);
  // A level completed during the extra second must not be failed after all.
  if (level_has_ended()) co_return;
  auto* gm = GameManager::instance.get();
  level_end_steps::run_guarded([this, gm] {
    gm->SetGameOverState();
    // The attempt is counted and saved before the listeners run, so an exception in one cannot
    // lose it.
    GameData::SetLevelAttemptRate(GameData::GetLevelAttemptRate() + 1);
    prefs::save();
    gameOverFuncEvent.invoke();
    if (prefs::sound_on()) SoundsManager::Instance().PlayLevelFailSound(SoundsManager::Instance().AS.get());
  });
}
