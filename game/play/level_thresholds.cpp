/*
 * Turns a level file's list of area thresholds into integers, refusing the whole list at the first
 * bad entry; an empty list gives an empty result.
 */
#include "game/play/level_thresholds.hpp"

#include <cmath>

std::optional<std::vector<int>> read_area_thresholds(const nlohmann::json& list, std::string& problem) {
  std::vector<int> thresholds;
  for (const auto& n : list) {
    const double v = n.is_number() ? n.get<double>() : 0;
    // An entry that is not a number was read as 0 and fails here, as does 2.5. The range is
    // checked before the cast, so the value fits an int.
    if (!(v >= 1 && v <= most_finds_to_open) || std::trunc(v) != v) {
      problem = "area threshold " + n.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                " is not a whole number from 1 to " + std::to_string(most_finds_to_open);
      return std::nullopt;
    }
    thresholds.push_back(static_cast<int>(v));
  }
  return thresholds;
}
