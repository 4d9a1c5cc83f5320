#include "game/modes/level_selection_script.hpp"

#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/modes/level_order.hpp"
#include "game/modes/simple_levels_level_manager.hpp"

int LevelSelectionScript::LevelIndex(int val) {
  const auto* starter = SimpleLevels_LevelManager::Instance;
  if (!starter || val < 0 || val >= static_cast<int>(starter->withCloudsLevels.size())) return -1;
  const std::string& name = starter->withCloudsLevels[static_cast<std::size_t>(val)].levelName;
  const auto order = split_level_order(prefs::store().get_string(PlayerPrefKeys::LevelOrderPrefs));
  for (std::size_t k = 0; k < order.size(); ++k)
    if (order[k] == name) return static_cast<int>(k);
  return -1;
}
