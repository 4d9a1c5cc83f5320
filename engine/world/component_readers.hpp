#pragma once
// Readers for the world and physics components of level data:
//
//   {"type": "SpriteRenderer", "sprite": "emoji_teddy", "order": 3, "color": [r, g, b, a],
//    "flipX": false, "flipY": false}
//   {"type": "BoxCollider2D", "size": [w, h], "offset": [x, y], "isTrigger": false}
//   {"type": "CircleCollider2D", "radius": r, "offset": [x, y], "isTrigger": false}
//   {"type": "PolygonCollider2D", "points": [[x, y], ...], "offset": [x, y], "isTrigger": false}
//
// Missing or mistyped fields keep the component's defaults; an unusable value (a size or radius
// that is not a positive number, a broken outline) is reported as a problem of the build and the
// component is still added with its default shape, so the object keeps its place in the level. A
// sprite name the library does not know yet gets a default-sized sprite of that name: the name is
// what the game reads, and art may be registered later.

#include "engine/prefab/object_data.hpp"

namespace engine::world {

void add_world_component_readers(data::ComponentReaders& readers);

}  // namespace engine::world
