#pragma once
// Special challenge levels: each runs against a countdown of its own length; out of time, the
// player may watch a rewarded video for more time or give up.

#include "game/modes/challenge/challenge_level_manager.hpp"

class Ch_SpecialLevelManager : public ChallengeLevelManager {
 public:
  static inline RunScoped<Ch_SpecialLevelManager*> Instance;
  static constexpr ChallengeModeNames modeNames{GameMode::CH_Special, "Ch_Sp_MaxPlayed", "CHSP_LVL", "SpecialMode"};

  Ch_SpecialLevelManager() : ChallengeLevelManager(modeNames) {}

  void SetlevelByCount_Ch_SP(int LvlNum);
  void CheckLock_SP() { lock_pass(); }
  void CheckLock_SP_Testing() { testing_lock_pass(); }
  void StartLevelBtnClciked() override;
  void MissOutBtn() override;
  void LevelSettings();

 protected:
  void on_created() override;
  void on_destroyed() override;

 private:
  // The countdown length of level `level`; a level without one gets the last one listed.
  float time_of(int level) const;
};
