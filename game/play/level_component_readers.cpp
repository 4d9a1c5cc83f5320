/*
 * Turns the JSON records of a level's objects into components. Each reader adds its component to
 * the given object, copies plain values with defaults for absent ones, and hands references to
 * other objects to the link context, which fills them through callbacks. Malformed lists and
 * positions fall back to empty or default values, while faults in an area holder are reported
 * through the context. The last function registers the readers by component name.
 */
#include "game/play/level_component_readers.hpp"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/sprite.hpp"
#include "engine/json/outside.hpp"
#include "engine/world/component_readers.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/area_reveal.hpp"
#include "game/play/area_wise_findables.hpp"
#include "game/play/env_object_to_find.hpp"
#include "game/play/level_thresholds.hpp"
#include "game/powerups/treasure_box.hpp"

namespace {

using nlohmann::json;
namespace data = engine::data;

// The callback holds a reference to the field, so the field must keep its address until the link
// is made. An id that leads to no object, or to one without the component, gives null.
template <class T>
void link_component(data::LinkContext& ctx, const json& id, engine::Ref<T>& field) {
  ctx.link(id, [&field](engine::GameObject* o) { field = o ? o->get_component<T>() : nullptr; });
}

void link_object(data::LinkContext& ctx, const json& fields, const char* key,
                 engine::Ref<engine::GameObject>& field) {
  // An absent key makes no link and leaves the field as it was constructed.
  if (fields.contains(key)) ctx.link(fields[key], [&field](engine::GameObject* o) { field = o; });
}

const json& list_field(const json& fields, const char* key) {
  // Static because the function returns a reference: a local array would be gone when the caller
  // reads it. Missing keys and values that are not arrays both end here, so callers can loop
  // without checks.
  static const json empty = json::array();
  const auto it = fields.find(key);
  return it != fields.end() && it->is_array() ? *it : empty;
}

// Reads [3, 4] as (3, 4, 0) and [3, 4, 5] as (3, 4, 5). Fewer than two entries, or an x or y that
// does not fit a float, gives the default position; a bad z alone becomes 0.
engine::Vec3 read_position(const json& value) {
  if (!value.is_array() || value.size() < 2 || !engine::json::fits_float(value[0]) ||
      !engine::json::fits_float(value[1]))
    return {};
  const float z = value.size() > 2 && engine::json::fits_float(value[2]) ? value[2].get<float>() : 0.f;
  return {value[0].get<float>(), value[1].get<float>(), z};
}

void read_area_holder(engine::GameObject& o, const json& fields, data::LinkContext& ctx) {
  std::string problem;
  const auto props_it = fields.find("areaProps");
  const bool has_props = props_it != fields.end() && props_it->is_object();
  // Thresholds are read before the component is added, so a refused list leaves the object without
  // an AreaHolder instead of with a half-filled one. Missing areaProps counts as an empty list
  // here and is reported further down.
  const auto thresholds = has_props ? read_area_thresholds(list_field(*props_it, "AreaObjNum"), problem)
                                    : std::optional<std::vector<int>>(std::vector<int>{});
  if (!thresholds) {
    ctx.problem("AreaHolder on " + o.name() + " refused: " + problem);
    return;
  }
  auto* holder = o.add_component<AreaHolder>();
  link_object(ctx, fields, "Plane", holder->Plane);
  link_object(ctx, fields, "MagnifyingCircle", holder->MagnifyingCircle);
  link_object(ctx, fields, "TutorailBG", holder->TutorailBG);
  link_object(ctx, fields, "tutorailmask", holder->tutorailmask);
  link_object(ctx, fields, "secondTutorailmask", holder->secondTutorailmask);
  holder->secondTutorailPos = data::read_vec3(fields, "secondTutorailPos", {});
  holder->isRelaxingLevel = data::read_bool(fields, "isRelaxingLevel", false);
  holder->isSeprateItemIcons = data::read_bool(fields, "isSeprateItemIcons", false);
  // The component's own initial value serves as the default, so the limits are defined in one
  // place.
  holder->minCamValue = data::read_float(fields, "minCamValue", holder->minCamValue);
  holder->maxCamValue = data::read_float(fields, "maxCamValue", holder->maxCamValue);
  const auto& animated = list_field(fields, "spriteRendererDataList");
  // Sized in full before linking: growing the vector later would move its elements and break the
  // references held by the callbacks.
  holder->spriteRendererDataList.resize(animated.size());
  for (std::size_t i = 0; i < animated.size(); ++i)
    link_component(ctx, animated[i], holder->spriteRendererDataList[i]);

  if (!has_props) {
    ctx.problem("AreaHolder on " + o.name() + " has no areaProps");
    return;
  }
  const json& props = *props_it;
  AreaProps& areas = holder->areaProps;
  areas.isPopable = data::read_bool(props, "isPopable", false);
  // A malformed position still adds an entry, which keeps later positions at the index of their
  // area.
  for (const auto& p : list_field(props, "AreaPos")) areas.AreaPos.push_back(read_position(p));
  areas.AreaObjNum = *thresholds;
  const auto& colliders = list_field(props, "areaColliders");
  areas.areaColliders.resize(colliders.size());
  for (std::size_t i = 0; i < colliders.size(); ++i)
    link_component(ctx, colliders[i], areas.areaColliders[i]);
  // Position, threshold and collider of an area share one index. Three positions with two
  // colliders are reported, for example, but the holder stays in place with what was read.
  if (areas.AreaPos.size() != areas.AreaObjNum.size() || areas.AreaObjNum.size() != colliders.size())
    ctx.problem("AreaHolder on " + o.name() + " lists areas of unequal length");
}

void read_area_findables(engine::GameObject& o, const json& fields, data::LinkContext& ctx) {
  auto* area = o.add_component<AreaWiseFindAbles>();
  const auto& items = list_field(fields, "AreaFindableObjects");
  area->AreaFindableObjects.resize(items.size());
  // Captures the component and an index instead of a reference to the element, so the slot is
  // looked up when the link is made.
  for (std::size_t i = 0; i < items.size(); ++i)
    ctx.link(items[i], [area, i](engine::GameObject* item) { area->AreaFindableObjects[i] = item; });
}

void read_area_reveal(engine::GameObject& o, const json& fields, data::LinkContext& ctx) {
  auto* reveal = o.add_component<AreaReveal>();
  link_object(ctx, fields, "clouds", reveal->clouds);
}

void read_object_to_find(engine::GameObject& o, const json& fields, data::LinkContext&) {
  auto* item = o.add_component<Env_ObjectToFind>();
  auto& library = o.engine().service<engine::SpriteLibrary>();
  item->IsFindAble = data::read_bool(fields, "IsFindAble", true);
  // Without a name the icon stays null, and no sprite is requested under an empty name.
  if (const auto icon = data::read_string(fields, "HighResItemIconForUIBar"); !icon.empty())
    item->HighResItemIconForUIBar = library.get_or_add(icon);
  // Entries that are not strings are skipped, so the sprite list can be shorter than the data's
  // list.
  for (const auto& frame : list_field(fields, "frames"))
    if (frame.is_string())
      item->ObjectsProperties.sprites.push_back(library.get_or_add(frame.get<std::string>()));
  // This value holds only until the item's first frame, when Env_ObjectToFind picks a random
  // duration.
  item->ObjectsProperties.duration = data::read_float(fields, "duration", 1);
}

void read_treasure_box(engine::GameObject& o, const json& fields, data::LinkContext& ctx) {
  link_object(ctx, fields, "treasureboxObjToEnable",
              o.add_component<TreasureBox_Pickable>()->treasureboxObjToEnable);
}

// The component takes nothing from its record; its presence is enough.
void read_treasure_tap(engine::GameObject& o, const json&, data::LinkContext&) {
  o.add_component<TreasureBox_OnClick>();
}

}  // namespace

void add_level_component_readers(engine::data::ComponentReaders& readers) {
  engine::world::add_world_component_readers(readers);
  // The reader is chosen by this name, so it must match the name used in the level data, even
  // where the spelling is odd.
  readers.add("AreaHolder", read_area_holder);
  readers.add("AreaWiseFindAbles", read_area_findables);
  readers.add("AreaReveal", read_area_reveal);
  readers.add("Env_ObjectToFind", read_object_to_find);
  readers.add("TreasureBox_Pickable", read_treasure_box);
  readers.add("TreasureBox_OnClick", read_treasure_tap);
}
