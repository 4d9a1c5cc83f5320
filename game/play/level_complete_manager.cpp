#include "game/play/level_complete_manager.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "game/core/game_manager.hpp"

void LevelCompleteManager::LevelComplete(float delay) {
  engine::log::info(fmt::format("LevelCompleteManager.LevelComplete {}", delay));
  invoke_after(delay, [] {
    auto* gm = GameManager::instance;
    if (!gm || !gm->IsGamePlayState()) return;
    gm->SetLevelCompleteState();
    engine::log::info("Level complete screen shown");
  });
}

void LevelCompleteManager::PlayBounceCelebration() {
  engine::log::info("LevelCompleteManager bounce celebration");
}
