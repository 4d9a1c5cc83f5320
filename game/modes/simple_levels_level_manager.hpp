#pragma once

#include "game/core/run_scoped.hpp"
// The starter of regular levels, with the first-run entry into the first level of the order.

#include <string>
#include <vector>

#include "game/modes/level_manager.hpp"

class SimpleLevels_LevelManager : public LevelManager {
 public:
  static inline RunScoped<SimpleLevels_LevelManager*> Instance;
  std::vector<std::string> LevelOrderStrings;

  void SetlevelByCountSimple(int LvlNum);
  void SetTutorialLevel();
  void LevelSettings();
  // The base index of a level name in the path list (the last match wins), or 0.
  int base_index_of(const std::string& levelName) const;
  // The base index of the level at a position of the stored order (stored now if absent).
  int base_index_at_position(int position);

 protected:
  void on_created() override { Instance = this; }
  void on_destroyed() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  // The installation's order is stored once, from remote configuration.
  void store_order_once();
};
