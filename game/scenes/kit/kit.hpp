#pragma once
// The game's one interface kit: every screen is built from these pieces, each described by a
// small struct whose defaults are the game's look (see theme.hpp).

#include "game/scenes/kit/controls.hpp"
#include "game/scenes/kit/dialogs.hpp"
#include "game/scenes/kit/pieces.hpp"
#include "game/scenes/kit/place.hpp"
#include "game/scenes/kit/theme.hpp"
