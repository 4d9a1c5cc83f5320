#pragma once
// The records the level lists hold, as the editor sets them up: what a card shows and whether its
// level may be played, and the link from a level's name to its card.

#include <string>

#include "engine/core/handle.hpp"

class LevelCardInfo;

struct levelData {
  std::string levelName;
  std::string levelNameToShow;
  std::string levelProgressText;
  std::string leveBg;  // the card picture's sprite name
  bool isLocked = true;
  int levelID = 0;
};

// A word level's record: the card shows `levelName` itself.
struct WordLevelData {
  std::string levelName;
  std::string levelProgressText;
  std::string leveBg;  // the card picture's sprite name
  bool isLocked = true;
  int levelID = 0;
};

struct LevelOrderData {
  std::string levelName;
  engine::Ref<LevelCardInfo> levelBtn;
};
