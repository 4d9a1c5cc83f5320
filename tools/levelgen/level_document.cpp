/*
 * Turns a theme and its finished layout into one ordered JSON tree, then prints such trees as
 * text. Each part is built as a Node with its place relative to its parent, and json() copies it
 * into the parent's list, so a child must be complete before its parent is serialised. Nodes refer
 * to one another by id strings alone, which are put together in several places here and have to
 * agree. The item-name table takes a separate path: it comes from the themes alone and is checked
 * for look-up clashes before it is returned.
 */
#include "tools/levelgen/level_document.hpp"

#include <cmath>
#include <map>

namespace levelgen {
namespace {

using nlohmann::ordered_json;

// The z of the two kinds of camera target written below, AreaPos and secondTutorailPos; nodes
// themselves are written with z 0.
constexpr double camera_depth = -10;

// A value such as -0.004 becomes -0.4, rounds to negative zero and compares equal to 0, so the
// plain 0.0 is returned and the text stays free of a stray sign.
double round2(double v) {
  const double r = std::round(v * 100) / 100;
  return r == 0 ? 0.0 : r;  // never "-0.0"
}

ordered_json vec3(Point p, double z = 0) {
  return ordered_json::array({round2(p.x), round2(p.y), round2(z)});
}
ordered_json vec2(double x, double y) { return ordered_json::array({round2(x), round2(y)}); }
ordered_json rgba(const Rgba& c) {
  return ordered_json::array({round2(c[0]), round2(c[1]), round2(c[2]), round2(c[3])});
}

// Staging record for one node. Components and children are kept as finished JSON in the order they
// were pushed, and json() takes a copy, so changes made to the Node afterwards do not reach the
// tree.
struct Node {
  std::string name;
  std::string id;
  std::string tag = "Untagged";
  bool active = true;
  Placement at;
  ordered_json components = ordered_json::array();
  ordered_json children = ordered_json::array();

  // Keys come out in the order they are set here, because ordered_json keeps insertion order.
  // Coordinates keep full precision up to this point and are rounded once, after they have been
  // made relative. An empty id is left out instead of being written as an empty string.
  ordered_json json() const {
    ordered_json j;
    j["name"] = name;
    if (!id.empty()) j["id"] = id;
    j["tag"] = tag;
    j["active"] = active;
    j["position"] = vec3(at.position);
    j["rotation"] = round2(at.rotation);
    j["scale"] = vec2(at.scale_x, at.scale_y);
    j["components"] = components;
    j["children"] = children;
    return j;
  }
};

// Only the look goes into the component; the placement in s.at belongs to the node, and callers
// have to set it there.
ordered_json sprite_renderer(const SpritePlacement& s) {
  return {{"type", "SpriteRenderer"},
          {"sprite", s.sprite},
          {"order", s.order},
          {"color", rgba(s.color)},
          {"flipX", s.flip}};
}

// Placements are made in world units; a node stores them relative to its parent, which for
// everything below an area is the area's own node at the band's centre.
Placement relative_to(Point origin, Placement p) {
  // Subtracting is enough because the area's own node is neither turned nor scaled: with the
  // centre at (0, 20), a picture at (3, 22) is stored at (3, 2), its rotation and scale unchanged.
  p.position = {p.position.x - origin.x, p.position.y - origin.y};
  return p;
}

// Strips a known prefix at the very start of the name, so "emoji_airplane" gives "airplane" and
// "ui_ring" gives "ring"; a name with neither prefix passes through whole.
std::string short_name(const std::string& sprite) {
  for (const char* prefix : {"emoji_", "ui_"})
    if (sprite.rfind(prefix, 0) == 0) return sprite.substr(std::string(prefix).size());
  return sprite;
}

// These nodes get no id, so other nodes cannot refer to them. The backdrop passes (0, 0) as origin
// because its group hangs directly under the root.
ordered_json sprite_node(const SpritePlacement& s, Point origin) {
  Node n;
  n.name = short_name(s.sprite);
  n.at = relative_to(origin, s.at);
  n.components.push_back(sprite_renderer(s));
  return n.json();
}

// The group node keeps the default placement, so the children's coordinates stay relative to
// whatever holds the group.
ordered_json group(const std::string& name, const std::string& id, ordered_json children) {
  Node n;
  n.name = name;
  n.id = id;
  n.children = std::move(children);
  return n.json();
}

// Area 2, item 0 gives "area2_item0". The same string names the item's node, its entry in
// AreaFindableObjects and, for an animated item, its entry in spriteRendererDataList.
std::string item_id(std::size_t area, std::size_t index) {
  return "area" + std::to_string(area) + "_item" + std::to_string(index);
}

ordered_json item_node(const ItemPlacement& item, Point origin, const std::string& id) {
  Node n;
  n.name = item.kind->name;
  n.id = id;
  if (item.tutorial) n.tag = "HidddenObject";
  n.at = relative_to(origin, item.look.at);
  n.components.push_back(sprite_renderer(item.look));
  // Collider sizes are in the node's local units and are not multiplied by the item's scale here;
  // the scale written on the node enlarges them when the level is read.
  if (item.kind->collider == ColliderKind::Circle)
    n.components.push_back(
        {{"type", "CircleCollider2D"}, {"radius", item_collider_radius}, {"offset", vec2(0, 0)}});
  else
    n.components.push_back({{"type", "BoxCollider2D"},
                            {"size", vec2(item_box_width, item_box_height)},
                            {"offset", vec2(0, 0)},
                            {"isTrigger", false}});
  ordered_json find{
      {"type", "Env_ObjectToFind"}, {"IsFindAble", true}, {"HighResItemIconForUIBar", item.kind->icon}};
  // area_node tests this same condition to list the item's id as animated, so the two tests have
  // to change together.
  if (!item.kind->frames.empty()) {
    find["frames"] = item.kind->frames;
    find["duration"] = 1.0;
  }
  n.components.push_back(find);
  return n.json();
}

// Builds the area's node with its three groups. The ids of animated items are appended to the
// caller's list, which gathers them over all areas in order.
ordered_json area_node(const Theme& theme, const AreaLayout& area, std::size_t index,
                       std::vector<std::string>& animated) {
  const Point origin = area.band.center();
  const std::string prefix = "area" + std::to_string(index);
  ordered_json items = ordered_json::array(), ids = ordered_json::array();
  for (std::size_t i = 0; i < area.items.size(); ++i) {
    const std::string id = item_id(index, i);
    items.push_back(item_node(area.items[i], origin, id));
    ids.push_back(id);
    if (!area.items[i].kind->frames.empty()) animated.push_back(id);
  }
  ordered_json decor = ordered_json::array(), clouds = ordered_json::array();
  for (const auto& d : area.decor) decor.push_back(sprite_node(d, origin));
  for (const auto& c : area.clouds) clouds.push_back(sprite_node(c, origin));

  Node n;
  n.name = theme.level + "_Area" + std::to_string(index);
  n.id = prefix;
  n.at.position = origin;
  // The node sits at the band's centre, which need not be the boundary's centre, so the collider's
  // offset makes up the difference: band centre (0, 20) and boundary centre (1, 21) give an offset
  // of (1, 1).
  const Point boundary = area.boundary.center();
  n.components.push_back({{"type", "BoxCollider2D"},
                          {"size", vec2(area.boundary.w, area.boundary.h)},
                          {"offset", vec2(boundary.x - origin.x, boundary.y - origin.y)},
                          {"isTrigger", true}});
  n.components.push_back({{"type", "AreaWiseFindAbles"}, {"AreaFindableObjects", ids}});
  // This must be the id given to the Clouds group below, as the reveal finds its clouds by that
  // string.
  n.components.push_back({{"type", "AreaReveal"}, {"clouds", prefix + "_clouds"}});
  // The reader in level_view.cpp tells items, decor and clouds apart by these group names. Their
  // sequence matters too: where sprites have equal order, the later in the tree is in front, so
  // clouds win over decor and decor over items.
  n.children.push_back(group("Items", prefix + "_items", items));
  n.children.push_back(group("Decor", prefix + "_decor", decor));
  n.children.push_back(group("Clouds", prefix + "_clouds", clouds));
  return n.json();
}

// An inactive overlay node with one sprite, shown by the tutorial and the magnifier.
ordered_json overlay_node(const std::string& name, const std::string& id, const SpritePlacement& look) {
  Node n;
  n.name = name;
  n.id = id;
  n.active = false;
  // Overlays hang under the root, so the world placement is stored as it is, without relative_to.
  n.at = look.at;
  n.components.push_back(sprite_renderer(look));
  return n.json();
}

// The ring that marks a tutorial item; at the area's centre when the level has no such item.
SpritePlacement tutorial_ring(const LevelLayout& layout, std::size_t which) {
  // Tutorial items are counted in list order within the first area, so which = 0 picks the first
  // of them and which = 1 the second.
  std::vector<const ItemPlacement*> tutorial;
  for (const auto& item : layout.areas[0].items)
    if (item.tutorial) tutorial.push_back(&item);
  SpritePlacement ring{
      "ui_ring", {layout.areas[0].band.center(), 0, 3, 3}, order::tutorial_mask, {1, 1, 1, 1}, false};
  if (which < tutorial.size()) {
    const auto& item = *tutorial[which];
    // The ring grows with the item, spanning its picture disc plus 1.2 units: a reach of 1 gives
    // (2 + 1.2) / 1.28 = 2.5 as the scale.
    const double s = (2 * picture_disc(item.look.sprite, item.look.at).reach() + 1.2) / 1.28;
    ring.at = {item.look.at.position, 0, s, s};
  }
  return ring;
}

// The treasure box: an always shown holder whose chest the game shows once the power-ups have
// been taught; the chest's collider takes the taps that open the offer.
ordered_json treasure_node(const LevelLayout& layout, const TreasureSpot& spot) {
  const Point area0 = layout.areas[0].band.center();
  // The scale sits on the node and so enlarges the collider as well: 1.5 x 1.2 becomes 2.4 x 1.92
  // units in the world.
  constexpr double chest_scale = 1.6;
  Node chest;
  chest.name = "Chest";
  chest.id = "treasure_chest";
  chest.active = false;
  // The chest is at its holder's origin; the holder alone carries the world position.
  chest.at = {{0, 0}, 0, chest_scale, chest_scale};
  chest.components.push_back(sprite_renderer({"ui_chest", chest.at, order::treasure, {1, 1, 1, 1}, false}));
  // The picture is 1.6 x 1.28 units before the node's scale.
  chest.components.push_back(
      {{"type", "BoxCollider2D"}, {"size", vec2(1.5, 1.2)}, {"offset", vec2(0, 0)}, {"isTrigger", false}});
  chest.components.push_back({{"type", "TreasureBox_OnClick"}});
  Node holder;
  holder.name = "TreasureBox";
  holder.id = "treasure_box";
  // The spot is measured from the first area's centre, but the holder is a child of the root, so
  // that centre is added back.
  holder.at = {{area0.x + spot.x, area0.y + spot.y}, 0, 1, 1};
  holder.components.push_back(
      {{"type", "TreasureBox_Pickable"}, {"treasureboxObjToEnable", "treasure_chest"}});
  holder.children.push_back(chest.json());
  return holder.json();
}

}  // namespace

// The layout must have at least one area, since the overlays and the tutorial rings are placed
// from areas[0].
ordered_json level_document(const Theme& theme, const LevelLayout& layout) {
  const Box& b = layout.bounds;
  const Point centre = b.center();
  ordered_json children = ordered_json::array();
  ordered_json backdrop = ordered_json::array();
  for (const auto& s : layout.backdrop) backdrop.push_back(sprite_node(s, {0, 0}));
  // Placed first among the root's children, the backdrop gets the lowest draw ranks and lies
  // behind the rest wherever orders are equal.
  children.push_back(group("Backdrop", "backdrop", backdrop));

  // Filled by area_node in the loop below and read when the AreaHolder component is built, so that
  // component has to come after the loop.
  std::vector<std::string> animated;
  ordered_json area_pos = ordered_json::array(), colliders = ordered_json::array();
  for (std::size_t a = 0; a < layout.areas.size(); ++a) {
    children.push_back(area_node(theme, layout.areas[a], a, animated));
    // AreaPos and areaColliders run in parallel: entry a of each belongs to area a, and the
    // collider string must equal the id that area_node gives the area.
    area_pos.push_back(vec3(layout.areas[a].band.center(), camera_depth));
    colliders.push_back("area" + std::to_string(a));
  }

  const Point area0 = layout.areas[0].band.center();
  children.push_back(overlay_node(
      "Plane", "plane",
      {"emoji_airplane", {{area0.x, area0.y + 14}, 0, 4, 4}, order::plane, {1, 1, 1, 1}, false}));
  children.push_back(
      overlay_node("MagnifyingCircle", "magnifying_circle",
                   {"ui_ring", {area0, 0, 3, 3}, order::magnifying_circle, {1, 1, 1, 1}, false}));
  // Transparent until the tutorial fades it in; large enough to darken any view of the level.
  children.push_back(overlay_node("TutorailBG", "tutorial_bg",
                                  {"ui_white",
                                   {centre, 0, (b.w + 60) / 0.08, (b.h + 60) / 0.08},
                                   order::tutorial_backdrop,
                                   {0.04, 0.04, 0.1, 0},
                                   false}));
  // Both rings are worked out before the holder because the second one's position is also a camera
  // target. With fewer than two tutorial items, that target is the first area's centre.
  const SpritePlacement first = tutorial_ring(layout, 0), second = tutorial_ring(layout, 1);
  children.push_back(overlay_node("tutorailmask", "tutorial_mask", first));
  children.push_back(overlay_node("secondTutorailmask", "second_tutorial_mask", second));
  if (theme.treasure) children.push_back(treasure_node(layout, *theme.treasure));

  // The component points at the overlay nodes by id, so these strings must match the ids passed to
  // overlay_node above.
  ordered_json holder{{"type", "AreaHolder"},
                      {"Plane", "plane"},
                      {"MagnifyingCircle", "magnifying_circle"},
                      {"TutorailBG", "tutorial_bg"},
                      {"tutorailmask", "tutorial_mask"},
                      {"secondTutorailmask", "second_tutorial_mask"},
                      {"secondTutorailPos", vec3(second.at.position, camera_depth)},
                      {"isRelaxingLevel", theme.relaxing},
                      {"isSeprateItemIcons", theme.separate_icons},
                      {"minCamValue", round2(theme.min_cam)},
                      {"maxCamValue", round2(theme.max_cam)},
                      {"spriteRendererDataList", animated},
                      {"areaProps",
                       {{"isPopable", theme.popable},
                        {"AreaPos", area_pos},
                        {"AreaObjNum", theme.thresholds},
                        {"areaColliders", colliders}}}};

  Node root;
  root.name = theme.level;
  root.id = "level";
  root.components.push_back({{"type", "LevelInfo"},
                             {"levelName", theme.level},
                             {"displayName", theme.display_name},
                             {"picture", theme.picture}});
  root.components.push_back(holder);
  // The list is moved, not copied, so nothing may be added to children after this.
  root.children = std::move(children);
  return root.json();
}

namespace {

// Leaf nodes also have a "children" key, but with an empty list, and so count as plain values that
// fit on one line.
bool is_parent_node(const ordered_json& v) {
  if (!v.is_object()) return false;
  auto kids = v.find("children");
  return kids != v.end() && kids->is_array() && !kids->empty();
}

// Nodes that hold others spread over lines, a key or a component per line; everything else,
// leaf nodes included, stays on one line, so that a level reads, and diffs, one sprite a line.
void write(std::string& out, const ordered_json& v, int depth, bool spread) {
  const std::string inner(static_cast<std::size_t>(2 * (depth + 1)), ' ');
  const std::string outer(static_cast<std::size_t>(2 * depth), ' ');
  if (spread && v.is_object() && !v.empty()) {
    out += "{\n";
    for (auto it = v.begin(); it != v.end(); ++it) {
      // The key goes through dump() as well, which quotes and escapes it.
      out += inner + ordered_json(it.key()).dump() + ": ";
      // These two lists are spread even when their entries are not parents, which puts each
      // component and leaf on its own line. An empty list fails the test for content and is
      // printed as [].
      const bool list_of_parts = it.key() == "children" || it.key() == "components";
      write(out, it.value(), depth + 1, list_of_parts || is_parent_node(it.value()));
      out += std::next(it) == v.end() ? "\n" : ",\n";
    }
    out += outer + "}";
  } else if (spread && v.is_array() && !v.empty()) {
    out += "[\n";
    for (std::size_t i = 0; i < v.size(); ++i) {
      out += inner;
      write(out, v[i], depth + 1, is_parent_node(v[i]));
      out += i + 1 == v.size() ? "\n" : ",\n";
    }
    out += outer + "]";
  } else {
    out += v.dump(-1, ' ', false);
  }
}

}  // namespace

std::string document_text(const ordered_json& document) {
  std::string out;
  write(out, document, 0, true);
  return out + "\n";
}

// Works in two passes, because the picture check has to search the names of all themes and so
// needs the finished table.
ordered_json friendly_names(const std::vector<Theme>& themes) {
  std::map<std::string, std::pair<std::string, std::string>> names;  // name -> friendly, theme
  for (const Theme& t : themes)
    for (const ItemKind& k : t.items) {
      // emplace keeps the first entry, so a name may recur across themes as long as its friendly
      // name is the same; the stored level name serves the error message.
      auto [it, added] = names.emplace(k.name, std::pair{k.friendly, t.level});
      if (!added && it->second.first != k.friendly)
        throw ThemeError(t.level + ": item '" + k.name + "' is called \"" + k.friendly + "\" here but \"" +
                         it->second.first + "\" in " + it->second.second);
    }
  // The info popup finds an item's friendly name from its picture: the last name, in this
  // table's order, that occurs in the picture's name. Each picture must lead to its own item.
  for (const Theme& t : themes)
    for (const ItemKind& k : t.items) {
      std::vector<std::string> pictures = k.frames;
      pictures.push_back(k.sprite);
      pictures.push_back(k.icon);
      for (const auto& picture : pictures) {
        // The map runs in ascending order and each match replaces the one before. With "acorn" and
        // "corn" in the table, the picture "emoji_acorn" contains both and ends at "corn", so the
        // item "acorn" is refused.
        std::string found;
        for (const auto& entry : names)
          if (picture.find(entry.first) != std::string::npos) found = entry.first;
        if (found != k.name)
          throw ThemeError(t.level + ": item '" + k.name + "' shows the picture '" + picture +
                           "', in which the name look-up finds '" + found + "' instead");
      }
    }
  // Starting from an explicit object makes an empty table print as {} and not as null.
  ordered_json out = ordered_json::object();
  for (const auto& [name, entry] : names) out[name] = entry.first;
  return out;
}

}  // namespace levelgen
