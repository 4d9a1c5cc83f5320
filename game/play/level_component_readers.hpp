#pragma once
// Readers for every component a level resource may hold: the engine's world and physics
// components and the game's own level components.

#include "engine/prefab/object_data.hpp"

const engine::data::ComponentReaders& level_component_readers();
void add_level_component_readers(engine::data::ComponentReaders& readers);
