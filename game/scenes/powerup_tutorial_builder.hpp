#pragma once
// The first level's power-up sequence on the level screen: the bar's treasure box, the dimmed
// cover it bursts open over, the rewards it hands out and the compass tutorial after them.

#include "engine/core/game_object.hpp"

class UIManagerTrove;

void build_power_up_tutorial(engine::GameObject& level_screen, engine::GameObject& managers,
                             UIManagerTrove& bar);
