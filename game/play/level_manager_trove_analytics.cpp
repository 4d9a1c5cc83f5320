// Level analytics: sessions, level start and completion, and the mission counter of finds.
#include "engine/core/log.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/play/level_manager_trove.hpp"

namespace {

std::string n(int value) { return std::to_string(value); }

// The player is on the newest regular level.
bool on_newest_level(int level) {
  // The stored count defaults to 1 and levels are numbered from 0, so level 0 is the newest while
  // the count is 1, and level 3 while it is 4.
  return prefs::get_int(progress_keys::TotalRegularLevelCompleted, 1) == level + 1;
}

// Raises the unlocked count of a challenge mode to cover the level after this one.
void unlock_next_challenge(const char* key, int level) {
  // Levels count from 0, so level + 2 is the number of the next level counted from 1: finishing
  // level 0 raises a stored 1 to 2. The comparison keeps a replay of an early level from lowering
  // the count, as a stored 5 stays 5.
  if (prefs::get_int(key, 1) < level + 2) prefs::set_int(key, level + 2);
  prefs::save();
}

}  // namespace

void LevelManagerTrove::SendEventAtStart() {
  const int level = GameData::GetLevelNumber();
  // Both session numbers are only read here and held in the fields, from which SetCompEvent
  // reports them when the level ends.
  RegularSessionNumber = prefs::get_int(progress_keys::CurrentSessionNumber, 0) + 1;
  WordSessionNumber = prefs::get_int(progress_keys::CurrentSessionNumber_Word, 0) + 1;
  // The stored count is of finds already made, so the mission in progress is one more: with 4
  // finds stored, the start event reports 5.
  count = prefs::ensure_int(progress_keys::mission_count(level), 0);
  if (on_newest_level(level)) {
    service_calls::log_level_progression("LevelStart", isWordLevel ? "WordMode" : "Classic", count + 1);
    engine::log::error("Started Event in start Level_" + n(level + 1) + " Mission_" + n(count + 1));
  }
}

void LevelManagerTrove::SetStartFBEvent() {
  const int level = GameData::GetLevelNumber();
  switch (GameManager::current_mode()) {
    case GameMode::Ch_Hard:
      service_calls::log_event("CHHR_LVL" + n(level + 1) + "_S");
      service_calls::log_level_progression("LevelStart", "HardMode", level + 1);
      break;
    case GameMode::CH_Special:
      service_calls::log_event("CHSP_LVL" + n(level + 1) + "_S");
      service_calls::log_level_progression("LevelStart", "SpecialMode", level + 1);
      break;
    case GameMode::Regular:
      // Regular levels from 7 on are reported as word levels with a numbering of their own, so
      // level 7 becomes WORD_LVL1, while level 6 is still LVL7. SetCompEvent must split at the
      // same level, or starts and completions would no longer pair up.
      if (level >= 7) {
        service_calls::log_event("WORD_LVL" + n(level - 6) + "_S");
        service_calls::log_level_progression("LevelStart", "WordMode", level - 6);
      } else {
        service_calls::log_event("LVL" + n(level + 1) + "_S");
        service_calls::log_level_progression("LevelStart", "Classic", level + 1);
      }
      break;
    case GameMode::Premium: break;
  }
}

void LevelManagerTrove::SetCompEvent() {
  const int level = GameData::GetLevelNumber();
  switch (GameManager::current_mode()) {
    case GameMode::Ch_Hard:
      // The raised count is stored before the lock pass is called, so a pass that reads it finds
      // the next level already unlocked. The pass is a callback that may not be connected, hence
      // the test before the call.
      unlock_next_challenge(PlayerPrefKeys::Ch_Hard_MaxPlayed, level);
      if (const auto& lock_pass = challengeLockPass.get()) lock_pass(GameMode::Ch_Hard);
      service_calls::log_level_progression("LevelComplete", "HardMode", level + 1);
      service_calls::log_event("CHHR_LVL" + n(level + 1) + "_C");
      break;
    case GameMode::CH_Special:
      unlock_next_challenge(PlayerPrefKeys::Ch_Sp_MaxPlayed, level);
      if (const auto& lock_pass = challengeLockPass.get()) lock_pass(GameMode::CH_Special);
      service_calls::log_level_progression("LevelComplete", "SpecialMode", level + 1);
      service_calls::log_event("CHSP_LVL" + n(level + 1) + "_C");
      break;
    case GameMode::Regular:
      if (level >= 7) {
        service_calls::log_level_progression("LevelComplete", "WordMode", level - 6);
        service_calls::log_event("WORD_LVL" + n(level - 6) + "_C");
        service_calls::bytebrew_custom_event("WordLevel_" + n(level + 1), "SessionNumber", WordSessionNumber);
        prefs::set_int(progress_keys::CurrentSessionNumber_Word, 1);
      } else {
        service_calls::log_level_progression("LevelComplete", "Classic", level + 1);
        service_calls::log_event("LVL" + n(level + 1) + "_C");
        service_calls::bytebrew_custom_event("Level_" + n(level + 1), "SessionNumber", RegularSessionNumber);
        prefs::set_int(progress_keys::CurrentSessionNumber, 1);
        // This is the count on_newest_level compares with, and only regular levels below 7 raise
        // it here.
        prefs::add_int(progress_keys::TotalRegularLevelCompleted, 1, 1);
      }
      prefs::save();
      break;
    case GameMode::Premium: break;
  }
}

void LevelManagerTrove::check10thItem() {
  const int level = GameData::GetLevelNumber();
  const std::string key = progress_keys::mission_count(level);
  // The find being handled is included at once, so the events below speak of it as done.
  count = prefs::ensure_int(key, 0) + 1;
  const bool newest = on_newest_level(level);
  if (newest) {
    // One find ends a mission and starts the next: the tenth find logs 10 as complete and 11 as
    // started.
    service_calls::log_level_progression("LevelComplete", "Mission", count);
    service_calls::log_level_progression("LevelStart", "Mission", count + 1);
    engine::log::error("completed Event Level_" + n(level + 1) + " Mission_" + n(count));
    engine::log::error("Started Event Level_" + n(level + 1) + " Mission_" + n(count + 1));
  }
  // A milestone is logged at each tenth find of the newest regular level: on level 0 the twentieth
  // find gives 20 / 10 = 2 with a "0" appended, so LVL1_20.
  if (count % 10 == 0 && newest && GameManager::current_mode() == GameMode::Regular)
    service_calls::log_event("LVL" + n(level + 1) + "_" + n(count / 10) + "0");
  prefs::set_int(key, count);
  prefs::save();
}
