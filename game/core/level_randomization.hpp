#pragma once
// A stored play order of levels, kept as the JSON text {"order": [ints]}.

#include <string>
#include <vector>

struct LevelRandomization {
  std::vector<int> order;
};

std::string to_json(const LevelRandomization& value);
// Text that is not such an object gives an empty order.
LevelRandomization level_randomization_from_json(const std::string& text);
