#pragma once
// The main menu of the home screen: its panel switches with the panels they switch, the lower
// bar's tabs, the new-content markers and the lower bar's place over a banner.

#include "game/scenes/lower_bar_builder.hpp"

namespace engine {
class GameObject;
}
class UIManagerTrove;
class storeScript;

struct MainMenuParts {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* home = nullptr;
  engine::GameObject* managers = nullptr;
  UIManagerTrove* bar = nullptr;
  LowerBar lowerBar;
  storeScript* store = nullptr;
  engine::GameObject* settings = nullptr;
};

void build_main_menu(const MainMenuParts& parts);
