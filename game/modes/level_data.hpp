#pragma once
// One card's record in the level list, as the editor holds it: what the card shows and whether
// its level may be played.

#include <string>

struct levelData {
  std::string levelName;
  std::string levelNameToShow;
  std::string levelProgressText;
  std::string leveBg;  // the card picture's sprite name
  bool isLocked = true;
  int levelID = 0;
};
