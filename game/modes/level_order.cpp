/*
 * Splits a comma-separated level order into names and finds a level's place in the stored order by
 * comparing names.
 */
#include "game/modes/level_order.hpp"

#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"

std::vector<std::string> split_level_order(const std::string& order) {
  std::vector<std::string> names;
  // Without this, an empty text would give one empty name instead of none.
  if (order.empty()) return names;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = order.find(',', start);
    // Empty pieces are kept, so "A,,B" gives three names and B stays at position 2.
    names.push_back(order.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return names;
}

int stored_order_position(const std::vector<LevelPathAndNames>& levels, int index) {
  if (index < 0 || index >= static_cast<int>(levels.size())) return -1;
  const std::string& name = levels[static_cast<std::size_t>(index)].levelName;
  const auto order = split_level_order(prefs::store().get_string(PlayerPrefKeys::LevelOrderPrefs));
  // The first match wins: with the order "C,A,B", a path entry named C gives 0.
  for (std::size_t k = 0; k < order.size(); ++k)
    if (order[k] == name) return static_cast<int>(k);
  return -1;
}
