/*
 * Completes a level after a delay if it is still being played, and starts the bounce celebration
 * of relaxing levels on request. A new completion request replaces the pending one.
 */
#include "game/play/level_complete_manager.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/prefs.hpp"
#include "game/play/level_end_steps.hpp"
#include "game/shell/sounds_manager.hpp"
#include "game/play/relaxing_level_obj_bounce_script.hpp"
#include "game/rewards/currency_animation_handler.hpp"

void LevelCompleteManager::LevelComplete(float delay) {
  engine::log::info("entered");
  if (LevelCompleteCor) stop_routine(LevelCompleteCor);
  LevelCompleteCor = start_routine(complete_after(delay));
}

engine::Routine LevelCompleteManager::complete_after(float delay) {
  co_await engine::wait_seconds(delay);
  auto* gm = GameManager::instance.get();
  const bool playing = gm && gm->IsGamePlayState();
  engine::log::info(std::string("IsGamePlayState()") + (playing ? "True" : "False"));
  // The state is tested after the delay, so a level that failed or left play meanwhile is not
  // completed.
  if (!playing) co_return;
  level_end_steps::run_guarded([this, gm] {
    engine::log::info("complete Manager: */*/*/*/*/*/*/*/*/*/*");
    // State, attempt reset and save come before the listeners. If a listener throws, the sound and
    // the gem burst are skipped but the completion is already stored.
    gm->SetLevelCompleteState();
    GameData::SetLevelAttemptRate(1);
    prefs::save();
    levelCompleteFuncEvent.invoke();
    if (prefs::sound_on()) SoundsManager::Instance().PlayLevelWinSound(SoundsManager::Instance().AS.get());
    if (auto* burst = CurrencyAnimationHandler::instance.get()) burst->RunGemAnimation({0, 0}, {0, 0}, 1, 1);
  });
}

void LevelCompleteManager::PlayBounceCelebration() {
  // A scene without a linked celebration simply shows none.
  auto* celebration = relaxingCelebration.get();
  if (!celebration) return;
  celebration->game_object().set_active(true);
  celebration->closeMe(6.5f);
}
