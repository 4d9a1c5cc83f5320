#pragma once
// The installation's level order: level names separated by ",".

#include <string>
#include <vector>

#include "game/modes/level_info.hpp"

std::vector<std::string> split_level_order(const std::string& order);

// Where the level at `index` of a starter's path list stands in the installation's stored order
// ("LevelOrderPrefs"): its stored level number, or -1 when it is not there.
int stored_order_position(const std::vector<LevelPathAndNames>& levels, int index);
