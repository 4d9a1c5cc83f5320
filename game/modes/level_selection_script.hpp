#pragma once
// The regular level list as the level starters and the game manager read it: the level records
// in the installation's order, and the configured position of a level.

#include <string>
#include <vector>

#include "engine/core/component.hpp"

struct levelData {
  std::string levelName;
  int levelID = 0;
  bool isLocked = true;
};

class LevelSelectionScript : public engine::Component {
 public:
  static inline LevelSelectionScript* instance = nullptr;

  std::vector<levelData> levelsData;

  // The configured position of the level at base index `val` of the starters' path lists, from
  // the stored order; -1 when the order does not name it.
  static int LevelIndex(int val);

 protected:
  void on_created() override { instance = this; }
  void on_destroyed() override {
    if (instance == this) instance = nullptr;
  }
};
