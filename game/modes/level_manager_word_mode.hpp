#pragma once
// The starter of word levels. Its path list holds the regular levels first, so word level k is
// entry k + 7 and its level number is the same k + 7; the level controller's word flag (set by
// the word card) keeps that number from being looked up in the regular level order.

#include "game/core/run_scoped.hpp"
#include "game/modes/level_manager.hpp"

class LevelManagerWordMode : public LevelManager {
 public:
  static inline RunScoped<LevelManagerWordMode*> Instance;
  // Word level k's level number and path-list entry.
  static constexpr int firstWordLevelNumber = 7;

  void SetlevelByCountSimple(int LvlNum);
  void LevelSettings();

 protected:
  void on_created() override { Instance = this; }
  void on_destroyed() override {
    if (Instance == this) Instance = nullptr;
  }
};
