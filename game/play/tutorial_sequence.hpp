#pragma once
// The first level's teaching sequence: masks the scene down to one item, points a hand at it and
// waits for the tap, brings in the item bar, repeats with a second item, and ends with a
// pinch-zoom demonstration. It runs as a routine of the level controller.

#include "engine/core/routine.hpp"

class LevelManagerTrove;

engine::Routine first_level_tutorial(LevelManagerTrove& controller);
