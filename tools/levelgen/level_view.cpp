/*
 * Flattens a level's JSON tree into lists of sprites, items and areas in world coordinates. One
 * depth-first walk hands the parent's placement, active state, role and area down to each child
 * and appends what it finds to a shared view. Wrong structure is noted in the view's problems, and
 * a JSON type error ends the walk but keeps what was read before it.
 */
#include "tools/levelgen/level_view.hpp"

#include <cmath>

namespace levelgen {
namespace {

using nlohmann::json;

// Gives the fallback for a value that is not an array, an array that is too short or an entry that
// is not a number, so callers can pass a null value for a missing key.
double number_at(const json& a, std::size_t i, double fallback) {
  return a.is_array() && a.size() > i && a[i].is_number() ? a[i].get<double>() : fallback;
}

Placement local_placement(const json& node) {
  Placement p;
  if (auto it = node.find("position"); it != node.end())
    p.position = {number_at(*it, 0, 0), number_at(*it, 1, 0)};
  if (auto it = node.find("rotation"); it != node.end() && it->is_number()) p.rotation = it->get<double>();
  if (auto it = node.find("scale"); it != node.end()) {
    // Scale may be one number for both axes or a pair; in a pair, a missing entry counts as 1.
    if (it->is_number()) {
      p.scale_x = p.scale_y = it->get<double>();
    } else {
      p.scale_x = number_at(*it, 0, 1);
      p.scale_y = number_at(*it, 1, 1);
    }
  }
  return p;
}

// A missing key and a value of another type both give an empty string, so callers treat empty as
// absent.
std::string text(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Entries that are not strings are dropped, so the result can be shorter than the list in the
// file.
std::vector<std::string> texts(const json& j, const char* key) {
  std::vector<std::string> out;
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return out;
  for (const auto& v : *it)
    if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

// Gives the collider in world units, or nothing when the node has none; a circle is preferred if
// both kinds are present. A circle stays round under uneven scale by using the larger factor.
std::optional<Shape> collider_of(const LevelView& view, const json& node, const Placement& world) {
  if (const json* c = view.component(node, "CircleCollider2D")) {
    const double r = c->value("radius", 0.5);
    const auto& off = c->contains("offset") ? (*c)["offset"] : json();
    return Shape::circle(world.apply({number_at(off, 0, 0), number_at(off, 1, 0)}), r * world.larger_scale());
  }
  // Shape::box takes half extents: a width of 1.5 at scale 1.6 gives 1.2. The absolute value keeps
  // them positive when a scale is negative.
  if (const json* c = view.component(node, "BoxCollider2D")) {
    const auto& size = c->contains("size") ? (*c)["size"] : json();
    const auto& off = c->contains("offset") ? (*c)["offset"] : json();
    return Shape::box(world.apply({number_at(off, 0, 0), number_at(off, 1, 0)}),
                      number_at(size, 0, 1) / 2 * std::abs(world.scale_x),
                      number_at(size, 1, 1) / 2 * std::abs(world.scale_y), world.rotation);
  }
  return std::nullopt;
}

// Serves one level: the rank counter starts at 0 and runs on through the whole tree.
class Walker {
 public:
  explicit Walker(LevelView& view) : view_(view) {}

  void walk(const json& node, const Placement& parent, bool parent_active, Role role, int area,
            const json* parent_node, const json* grandparent, std::size_t sibling) {
    if (!node.is_object()) {
      view_.problems.push_back("a node is not an object");
      return;
    }
    const Placement world = parent.then(local_placement(node));
    const bool active = parent_active && node.value("active", true);
    const std::string name = text(node, "name");
    // The first node with an id keeps its place in the table; a later one is reported but still
    // walked.
    if (const std::string id = text(node, "id"); !id.empty())
      if (!view_.nodes_by_id.emplace(id, &node).second)
        view_.problems.push_back("id '" + id + "' is used twice");

    // Only a direct child of the root can open an area. Its index is the list's size before the
    // push, and passing it down ties the items below to this area.
    if (parent_node == &view_.root && view_.component(node, "AreaWiseFindAbles")) {
      area = static_cast<int>(view_.areas.size());
      view_.areas.push_back(read_area(node, world));
    }
    if (parent_node && text(*parent_node, "name") == "Items" && view_.component(node, "Env_ObjectToFind"))
      role = Role::Item;

    std::size_t sprite_index = SIZE_MAX;
    if (const json* r = view_.component(node, "SpriteRenderer")) {
      SpriteView s;
      s.sprite = text(*r, "sprite");
      s.node = name;
      s.role = role;
      s.world = world;
      s.order = r->value("order", 0);
      // The rank also advances for nodes without a sprite, so it follows the tree's order, parents
      // before their children.
      s.draw_rank = rank_++;
      s.active = active;
      if (auto c = r->find("color"); c != r->end())
        for (std::size_t i = 0; i < 4; ++i) s.color[i] = number_at(*c, i, 1);
      sprite_index = view_.sprites.size();
      view_.sprites.push_back(s);
    } else {
      ++rank_;
    }

    if (role == Role::Item) {
      ItemView item;
      item.name = name;
      item.id = text(node, "id");
      item.tag = text(node, "tag");
      item.area = area;
      item.sibling = sibling;
      item.collider = collider_of(view_, node, world);
      const json& find = *view_.component(node, "Env_ObjectToFind");
      item.icon = text(find, "HighResItemIconForUIBar");
      item.frames = texts(find, "frames");
      // An item "cat" at index 3 of the Items group in "Park_Area0" gets
      // "Park_Area0_cat3_IsTaken", so renaming an area or reordering its items changes the key.
      item.taken_key = (grandparent ? text(*grandparent, "name") : std::string()) + "_" + name +
                       std::to_string(sibling) + "_IsTaken";
      if (sprite_index == SIZE_MAX)
        view_.problems.push_back("item " + item.id + " has no sprite");
      else
        item.sprite = sprite_index;
      // The index is taken before the push. If an id recurs, the later item wins here, unlike in
      // nodes_by_id.
      if (!item.id.empty()) view_.items_by_id[item.id] = view_.items.size();
      view_.items.push_back(std::move(item));
    }

    auto kids = node.find("children");
    if (kids == node.end()) return;
    if (!kids->is_array()) {
      view_.problems.push_back("children of " + name + " are not a list");
      return;
    }
    for (std::size_t i = 0; i < kids->size(); ++i) {
      const json& kid = (*kids)[i];
      Role kid_role = role;
      const std::string kid_name = kid.is_object() ? text(kid, "name") : std::string();
      // A null parent means this node is the root, so a deeper group named "Backdrop" does not get
      // the role.
      if (parent_node == nullptr && kid_name == "Backdrop") kid_role = Role::Backdrop;
      // Here the node itself is an area, so its direct groups set the role, which their
      // descendants inherit.
      if (area >= 0 && parent_node == &view_.root) {
        if (kid_name == "Decor") kid_role = Role::Decor;
        if (kid_name == "Clouds") kid_role = Role::Cloud;
      }
      walk(kid, world, active, kid_role, area, &node, parent_node, i);
    }
  }

 private:
  AreaView read_area(const json& node, const Placement& world) {
    AreaView a;
    a.name = text(node, "name");
    a.id = text(node, "id");
    if (const json* box = view_.component(node, "BoxCollider2D")) {
      // The shape is placed in the world first, and its bounds then give the pan boundary as an
      // upright box.
      const auto shape = collider_of(view_, node, world);
      const Box b = shape->bounds();
      a.boundary = b;
      a.trigger = box->value("isTrigger", false);
    }
    a.findables = texts(*view_.component(node, "AreaWiseFindAbles"), "AreaFindableObjects");
    if (const json* reveal = view_.component(node, "AreaReveal")) a.clouds = text(*reveal, "clouds");
    return a;
  }

  LevelView& view_;
  std::size_t rank_ = 0;
};

}  // namespace

// Returns the first component of the type, or null. The pointer leads into the node, so it lasts
// only as long as that JSON.
const json* LevelView::component(const json& node, const std::string& type) const {
  auto comps = node.find("components");
  if (comps == node.end() || !comps->is_array()) return nullptr;
  for (const auto& c : *comps)
    if (c.is_object() && text(c, "type") == type) return &c;
  return nullptr;
}

LevelView read_level(const json& document) {
  LevelView view;
  // The walk stores pointers into this copy, so it has to be in place beforehand and must not be
  // changed later.
  view.root = document;
  if (!view.root.is_object()) {
    view.problems.push_back("the level is not a JSON object");
    return view;
  }
  try {
    // The root starts with the default placement, active, outside any area (-1) and with no
    // parent.
    Walker(view).walk(view.root, {}, true, Role::Other, -1, nullptr, nullptr, 0);
  } catch (const json::exception& e) {
    view.problems.push_back(std::string("the level is malformed: ") + e.what());
  }
  return view;
}

}  // namespace levelgen
