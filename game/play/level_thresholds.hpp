#pragma once
// The finds that open each next area of a level, as a level file lists them ("AreaObjNum").

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// Counted finds, so whole numbers from 1 on. A level with any other threshold could never be
// played as drawn (a bar reading "0/-5", an area that opens at once or never), so the level is
// refused.
inline constexpr int most_finds_to_open = 100000;

// The thresholds, or nullopt with `problem` naming the first one that is not a whole number from 1
// to most_finds_to_open.
std::optional<std::vector<int>> read_area_thresholds(const nlohmann::json& list, std::string& problem);
