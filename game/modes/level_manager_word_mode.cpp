/*
 * Starts a word level by applying the regular mode settings before the shared start, which reads
 * the current mode when it stores the number.
 */
#include "game/modes/level_manager_word_mode.hpp"

#include <string>

#include "engine/core/log.hpp"

void LevelManagerWordMode::LevelSettings() {
  regular_mode_settings();
  engine::log::info("playing word level settings");
}

void LevelManagerWordMode::SetlevelByCountSimple(int LvlNum) {
  LevelSettings();
  engine::log::info("SetlevelByCountWord " + std::to_string(LvlNum));
  start_as_current(LvlNum);
}
