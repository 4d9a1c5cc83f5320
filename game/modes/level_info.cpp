/*
 * Turns the root record of a level resource into a LevelInfo component and lends out one reader
 * table that covers it together with the components of play.
 */
#include "game/modes/level_info.hpp"

#include "engine/core/game_object.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/level_component_readers.hpp"

void LevelInfo::on_created() { areaScript = game_object().get_component<AreaHolder>(); }

namespace {

void read_level_info(engine::GameObject& o, const nlohmann::json& fields, engine::data::LinkContext&) {
  namespace data = engine::data;
  auto* info = o.add_component<LevelInfo>();
  // Each name falls back on the one before it: an object called "A" whose record has neither name
  // gets levelName "A" and displayName "A".
  info->levelName = data::read_string(fields, "levelName", o.name());
  info->displayName = data::read_string(fields, "displayName", info->levelName);
  info->picture = data::read_string(fields, "picture");
}

}  // namespace

const engine::data::ComponentReaders& level_resource_readers() {
  // Filled on the first call; later calls get the same table.
  static const engine::data::ComponentReaders readers = [] {
    engine::data::ComponentReaders r;
    add_level_component_readers(r);
    r.add("LevelInfo", read_level_info);
    return r;
  }();
  return readers;
}
