#pragma once
// Readers for the components of a level's play: the engine's world and physics components and
// the game's areas and findables. The level starters add the reader of the level's root record.

#include "engine/prefab/object_data.hpp"

void add_level_component_readers(engine::data::ComponentReaders& readers);
