#pragma once
// Base of the level starters: stores the level number, loads the level resource through the
// cache, places a copy under a fresh level parent and hands it to the level controller.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "game/core/run_scoped.hpp"
#include "game/modes/level_info.hpp"

class UIManagerTrove;

class LevelManager : public engine::Component {
 public:
  // The stored number of a regular level from its card position: the level list on screen
  // answers (its cards follow the installation's order); without one, the stored order does.
  static inline RunScoped<std::function<int(int)>> levelNumberOf;
  engine::Ref<UIManagerTrove> UI;
  engine::Ref<LevelInfo> CurrentLevel;
  std::vector<LevelPathAndNames> withCloudsLevels;
  std::vector<std::string> withCloudsLevelsPath;
  engine::Ref<engine::GameObject> LevelParent;

  void SetlevelByCount_LevelManager_Simple(int LvlNum);

 protected:
  // A starter's settings: game mode Regular, the challenge panels and the home screen hidden.
  void regular_mode_settings();
  // Makes this starter the current one, swaps the home screen for the loading panel and starts
  // level `LvlNum` of the path list.
  void start_as_current(int LvlNum);
  // Makes this starter the current one and swaps the home screen for the loading panel.
  void take_over_screen();

 private:
  int regular_level_number(int LvlNum) const;
  void place_level(const struct LevelAsset& asset);
  // A level that cannot be shown leaves the player on the home screen.
  void back_home();
  void offLoadingWithDelay();
};
