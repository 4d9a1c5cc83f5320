/*
 * Examines a level that has already been read into a LevelView and returns its problems as
 * sentences. check_level runs a Checker, which begins with the problems the view already carries
 * and then goes through the level's info, its holder node, its areas and its items, adding to one
 * list so that most faults do not hide later ones. Coverage is measured by tappable_share and
 * visible_share, which sample points of a shape and count those that nothing in front contains. An
 * empty list means that no check objected.
 */
#include "tools/levelgen/level_checks.hpp"

#include <algorithm>
#include <set>

#include "backends/art/art_catalogue.hpp"
#include "tools/levelgen/layout.hpp"
#include "tools/levelgen/view_limits.hpp"

namespace levelgen {
namespace {

using nlohmann::json;

// Holds the level by reference, so the view must outlive the checker. The steps share only
// problems_, which run() overwrites at its start.
class Checker {
 public:
  explicit Checker(const LevelView& level) : level_(level) {}

  std::vector<std::string> run() {
    problems_ = level_.problems;
    // The lookups below call json::value, which throws on anything but an object.
    if (!level_.root.is_object()) return problems_;
    const json* holder = level_.component(level_.root, "AreaHolder");
    const json* info = level_.component(level_.root, "LevelInfo");
    if (!holder || !info) {
      fault("the root needs LevelInfo and AreaHolder");
      return problems_;
    }
    check_info(*info);
    check_holder(*holder);
    check_areas(*holder);
    check_items();
    return problems_;
  }

 private:
  void fault(std::string text) { problems_.push_back(std::move(text)); }

  void check_sprite_name(const std::string& name, const std::string& where) {
    if (!engine::art::find(name)) fault(where + " uses the unknown picture '" + name + "'");
  }

  // Follows a field of the holder that stores a node id to the node itself. A field that is
  // absent, not a string or names no known node is reported here, so callers only have to skip
  // null.
  const json* linked(const json& holder, const char* field) {
    auto it = holder.find(field);
    if (it == holder.end() || !it->is_string()) {
      fault(std::string("AreaHolder.") + field + " is not linked");
      return nullptr;
    }
    auto node = level_.nodes_by_id.find(it->get<std::string>());
    if (node == level_.nodes_by_id.end()) {
      fault(std::string("AreaHolder.") + field + " links the unknown id '" + it->get<std::string>() + "'");
      return nullptr;
    }
    return node->second;
  }

  void check_info(const json& info) {
    if (info.value("levelName", "") != level_.root.value("name", ""))
      fault("LevelInfo.levelName differs from the root's name");
    if (!info.contains("displayName") || !info["displayName"].is_string())
      fault("LevelInfo.displayName is missing");
    check_sprite_name(info.value("picture", ""), "LevelInfo.picture");
  }

  void check_holder(const json& holder) {
    // A node without an "active" entry counts as active, so these nodes must say false outright.
    for (const char* field :
         {"Plane", "MagnifyingCircle", "TutorailBG", "tutorailmask", "secondTutorailmask"})
      if (const json* node = linked(holder, field); node && node->value("active", true))
        fault(std::string(field) + " must start inactive");
    // Limits left out read as 0 and fail the first comparison. Equal limits pass, which gives a
    // fixed zoom.
    const double min_cam = holder.value("minCamValue", 0.0), max_cam = holder.value("maxCamValue", 0.0);
    if (!(min_cam > 0 && min_cam <= max_cam && max_cam <= max_cam_size))
      fault("the camera zoom limits are unusable");
    for (const auto& s : level_.sprites) check_sprite_name(s.sprite, "node " + s.node);

    auto list = holder.find("spriteRendererDataList");
    if (list == holder.end() || !list->is_array()) {
      fault("AreaHolder.spriteRendererDataList is missing");
      return;
    }
    // Gathers the listed items so that the loop at the end can test the other direction: each item
    // with frames must be in the list. An item with a single frame fails either way, as too short
    // when listed and as unlisted otherwise.
    std::set<std::string> listed;
    for (const auto& id : *list) {
      auto it = id.is_string() ? level_.items_by_id.find(id.get<std::string>()) : level_.items_by_id.end();
      if (it == level_.items_by_id.end()) {
        fault("spriteRendererDataList names something that is not an item");
        continue;
      }
      const ItemView& item = level_.items[it->second];
      listed.insert(item.id);
      if (item.frames.size() < 2 || item.frames.size() > 4)
        fault("animated item " + item.id + " needs 2 to 4 frames");
    }
    for (const auto& item : level_.items)
      if (!item.frames.empty() && !listed.count(item.id))
        fault("animated item " + item.id + " is not listed");
  }

  void check_areas(const json& holder) {
    // Missing entries become empty containers, so they surface as a wrong count below instead of
    // an exception.
    const json props = holder.value("areaProps", json::object());
    const json colliders = props.value("areaColliders", json::array());
    const json thresholds = props.value("AreaObjNum", json::array());
    const json positions = props.value("AreaPos", json::array());
    const std::size_t n = level_.areas.size();
    // One area is a challenge level's; the others have 2 to 4.
    if (n < 1 || n > 4) fault("a level has 1 to 4 areas, this one " + std::to_string(n));
    // The loop below indexes all three arrays by area, so it must not start unless their sizes
    // match.
    if (colliders.size() != n || thresholds.size() != n || positions.size() != n) {
      fault("areaColliders, AreaObjNum and AreaPos need one entry per area");
      return;
    }
    // opened runs on across the areas, because a threshold counts items from every area open so
    // far. With 5 and then 7 items, thresholds 4 and 10 pass (4 of 5, 10 of 12), while 4 and 13
    // fail.
    int opened = 0, previous = 0;
    std::set<std::string> claimed;
    for (std::size_t a = 0; a < n; ++a) {
      const AreaView& area = level_.areas[a];
      if (colliders[a] != area.id)
        fault("areaColliders[" + std::to_string(a) + "] is not area node " + area.id);
      if (area.name != level_.root.value("name", "") + "_Area" + std::to_string(a))
        fault("area node " + area.name + " breaks the level's area naming");
      // Skipping an area here also leaves its items unclaimed and uncounted, so they are reported
      // again after the loop and later thresholds meet a lower total.
      if (!area.boundary || !area.trigger) {
        fault(area.name + " needs a trigger BoxCollider2D");
        continue;
      }
      // The small tolerance lets a boundary exactly as large as the view pass despite rounding.
      if (area.boundary->h < largest_view_height - 1e-6 || area.boundary->w < largest_view_width - 1e-6)
        fault(area.name + "'s boundary is smaller than the camera's widest view");
      const auto clouds = level_.nodes_by_id.find(area.clouds);
      if (clouds == level_.nodes_by_id.end()) fault(area.name + "'s AreaReveal links no clouds");
      // The size is tested before the elements are read. Only x and y are compared; the third
      // coordinate is ignored.
      if (!positions[a].is_array() || positions[a].size() != 3 ||
          !area.boundary->contains(Point{positions[a][0].get<double>(), positions[a][1].get<double>()}))
        fault("AreaPos[" + std::to_string(a) + "] lies outside its area");

      for (const std::string& id : area.findables) {
        auto it = level_.items_by_id.find(id);
        if (it == level_.items_by_id.end() || level_.items[it->second].area != static_cast<int>(a)) {
          fault(area.name + " lists '" + id + "', which is not one of its items");
          continue;
        }
        if (!claimed.insert(id).second) fault("item " + id + " is listed twice");
        ++opened;
      }
      // Anything but an integer becomes -1. As previous starts at 0, the first threshold must be
      // at least 1.
      const int threshold = thresholds[a].is_number_integer() ? thresholds[a].get<int>() : -1;
      if (threshold <= previous) fault("AreaObjNum must rise from area to area");
      if (threshold > opened)
        fault("AreaObjNum[" + std::to_string(a) + "] = " + std::to_string(threshold) + " but only " +
              std::to_string(opened) + " items are open by then");
      previous = threshold;
    }
    for (const auto& item : level_.items)
      if (!claimed.count(item.id)) fault("item " + item.id + " is in no area's list");
  }

  void check_items() {
    std::set<std::string> keys;
    for (std::size_t i = 0; i < level_.items.size(); ++i) {
      const ItemView& item = level_.items[i];
      const std::string where = "item " + item.id;
      if (item.tag != "Untagged" && item.tag != "HidddenObject")
        fault(where + " has the tag '" + item.tag + "'");
      if (!keys.insert(item.taken_key).second) fault(where + " shares its stored key " + item.taken_key);
      check_sprite_name(item.icon, where + "'s bar icon");
      for (const auto& f : item.frames) check_sprite_name(f, where + "'s frames");
      // Without this exit tappable_share would return 0 and the item would also be reported as
      // covered.
      if (!item.collider) {
        fault(where + " has no collider");
        continue;
      }
      // A negative area must not reach the cast below, where it would turn into a huge index.
      if (item.area < 0) {
        fault(where + " is in no area");
        continue;
      }
      const auto& boundary = level_.areas[static_cast<std::size_t>(item.area)].boundary;
      if (boundary && !boundary->contains(item.collider->bounds()))
        fault(where + " reaches outside its area");
      if (tappable_share(level_, i) < min_tappable_share_checked)
        fault(where + " is covered by items above it");
      if (visible_share(level_, i) < min_visible_share_checked)
        fault(where + " is hidden by what is drawn over it");
    }
  }

  const LevelView& level_;
  std::vector<std::string> problems_;
};

// Estimates the uncovered share of a shape from its sample points: 40 free points out of 50 give
// 0.8. A point under several covers is lost only once, so overlapping covers are not counted
// double. The shape must yield at least one point, or the division has no meaning.
double free_share(const Shape& shape, const std::vector<Shape>& covers) {
  const auto points = shape.samples();
  const auto free = std::count_if(points.begin(), points.end(), [&](const Point& p) {
    return std::none_of(covers.begin(), covers.end(), [&](const Shape& c) { return c.contains(p); });
  });
  return static_cast<double>(free) / static_cast<double>(points.size());
}

}  // namespace

// Only other items' colliders count as covers, so decor never lowers this share. Which item is in
// front is decided by their sprites, while the overlap is measured on the colliders.
double tappable_share(const LevelView& level, std::size_t index) {
  const ItemView& item = level.items[index];
  if (!item.collider) return 0;
  std::vector<Shape> covers;
  for (const ItemView& other : level.items)
    if (&other != &item && other.collider &&
        level.in_front(level.sprites[other.sprite], level.sprites[item.sprite]))
      covers.push_back(*other.collider);
  return free_share(*item.collider, covers);
}

// Unlike tappable_share, this counts decor as well as items and compares picture discs. A picture
// missing from the catalogue still gets a disc, since picture_disc falls back to a default size.
double visible_share(const LevelView& level, std::size_t index) {
  const SpriteView& face = level.sprites[level.items[index].sprite];
  std::vector<Shape> covers;
  // Clouds, and the tutorial and magnifier nodes, are hidden while the area is played.
  for (const SpriteView& s : level.sprites)
    if (&s != &face && s.active && s.role != Role::Cloud && s.role != Role::Backdrop &&
        level.in_front(s, face))
      covers.push_back(picture_disc(s.sprite, s.world));
  return free_share(picture_disc(face.sprite, face.world), covers);
}

// A value of the wrong type, such as text for minCamValue, makes the JSON library throw. The
// problems gathered until then are lost with the Checker, and the single message replaces them.
std::vector<std::string> check_level(const LevelView& level) {
  try {
    return Checker(level).run();
  } catch (const nlohmann::json::exception& e) {
    return {std::string("the level is malformed: ") + e.what()};
  }
}

}  // namespace levelgen
