#pragma once
// The level screen's hidden-item bar: the sliding strip with its scroll view and icon pool, the
// counter towards the next area, and the objects of the find feedback.

#include "engine/core/game_object.hpp"

class UIManagerTrove;

// Builds the bar under `level_screen` and wires it into `bar`, with the pool of its icons and of
// the effects that appear at found items.
void build_item_bar(engine::GameObject& level_screen, UIManagerTrove& bar);
// The cross, flying pictures, coins and info popup, drawn over the rest of the level screen.
void build_find_feedback(engine::GameObject& level_screen, UIManagerTrove& bar);
