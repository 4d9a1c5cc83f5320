#pragma once
// The three reward chests, closed and open. Each kind has its own build, not just its own shade,
// so a player tells them apart at slot size: copper is a plank box with copper straps, silver an
// iron-bound box with riveted corner plates, gold a crimson dome-lidded chest with a jewel.

#include "backends/sdl/sdf_canvas.hpp"

namespace engine::sdl {

enum class ChestKind { Copper, Silver, Gold };

// Paints into a canvas of at least 160 x 128 (closed) or 160 x 160 (open), centred.
void paint_chest(sdf::Canvas& c, ChestKind kind, bool open);

}  // namespace engine::sdl
