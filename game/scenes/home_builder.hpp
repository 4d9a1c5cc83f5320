#pragma once
// The home screen of the "GamePlay" scene: the currency header, the level page with its regular
// and word tabs, and the tab bar under them.

namespace engine {
class GameObject;
}
class LevelSelectionScript;

// Builds the header and the level page into the home panel: one card per regular level in the
// starters' editor order (the list reorders itself when it is created), and behind the word tab
// one card per word level in catalogue order.
LevelSelectionScript* build_home_screen(engine::GameObject& home);

// The tab bar along the lower edge: shop, home, challenge and events, with home selected. The
// challenge tab opens and closes the challenge screen; shop and events show but cannot be
// pressed until their screens are built.
inline constexpr float home_tabs_height = 180;
engine::GameObject* build_home_tabs(engine::GameObject& canvas);
