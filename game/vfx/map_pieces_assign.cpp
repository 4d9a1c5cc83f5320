/*
 * Pairs pictures with renderers by index, up to the end of the shorter list.
 */
#include "game/vfx/map_pieces_assign.hpp"

void MapPiecesAssign::AssignAll() {
  for (std::size_t i = 0; i < allSprites.size() && i < allSpritesRenders.size(); ++i)
    if (auto* renderer = allSpritesRenders[i].get()) renderer->sprite = allSprites[i];
}
