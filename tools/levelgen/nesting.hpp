#pragma once
// Nests items that the clumps left standing on open ground: pictures of the theme's decor laid
// behind the item around its edge, one by one, until its surroundings are as busy as the hiding
// check asks, with a margin. Behind the items only, so nothing covers more of an item than
// before; drawn from the scenery stream, so no item moves.

#include "engine/device/random.hpp"
#include "tools/levelgen/layout.hpp"

namespace levelgen {

// Nest pictures sit this many picture radii from the item's centre, at most.
inline constexpr double nest_ring_radii = 2.1;

void nest_items_in_plain_sight(const Theme& theme, engine::Random& scenery, AreaLayout& area);

}  // namespace levelgen
