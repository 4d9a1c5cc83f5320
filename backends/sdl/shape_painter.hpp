#pragma once
// Draws the interface shapes of the art catalogue into pixmaps with our own anti-aliased
// signed-distance code, so the game needs no image files for its interface.

#include <cstdint>

#include "backends/art/art_catalogue.hpp"
#include "backends/sdl/pixmap.hpp"

namespace engine::sdl {

// `seed` varies the placeholder's hue so that missing pictures stay told apart.
Pixmap paint_shape(art::ShapeKind kind, int width, int height, std::uint32_t seed = 0);

}  // namespace engine::sdl
