#pragma once
// Hard challenge levels: no countdown, and no pointing power-ups or way home until the player
// has read the level's info panel.

#include "game/modes/challenge/challenge_level_manager.hpp"

class Ch_HardModeLevelmanager : public ChallengeLevelManager {
 public:
  static inline RunScoped<Ch_HardModeLevelmanager*> Instance;
  static constexpr ChallengeModeNames modeNames{GameMode::Ch_Hard, "Ch_Hard_MaxPlayed", "CHHR_LVL", "HardMode"};

  Ch_HardModeLevelmanager() : ChallengeLevelManager(modeNames) {}

  void SetlevelByCount_Ch_Hard(int LvlNum);
  void CheckLock_Hard() { lock_pass(); }
  void CheckLock_Hard_Testing() { testing_lock_pass(); }
  void StartLevelBtnClciked() override;
  void MissOutBtn() override;
  void LevelSettings();

 protected:
  void on_created() override;
  void on_destroyed() override;
  void level_did_not_load() override;

 private:
  // The in-level home button and the pointing power-ups, held back while the info panel shows.
  void let_player_act(bool allowed);
};
