#include "game/modes/level_info.hpp"

#include "engine/core/game_object.hpp"
#include "game/play/area_holder.hpp"

void LevelInfo::on_created() { areaScript = game_object().get_component<AreaHolder>(); }
