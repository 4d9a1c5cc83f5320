#pragma once
// The home screen of the "GamePlay" scene: the currency header and the level page with its
// regular and word tabs.

namespace engine {
class GameObject;
}
class LevelSelectionScript;

// Builds the header and the level page into the home panel: one card per regular level in the
// starters' editor order (the list reorders itself when it is created), and behind the word tab
// one card per word level in catalogue order.
LevelSelectionScript* build_home_screen(engine::GameObject& home);

// The lower bar's height (see lower_bar_builder.hpp); the home panels stand on it.
inline constexpr float home_tabs_height = 180;
// The balances along the upper edge; the home panels fill the screen between the two.
inline constexpr float home_header_height = 170;
