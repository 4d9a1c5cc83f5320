/*
 * Turns a theme's JSON document into a checked Theme, or throws a ThemeError at the first rule it
 * breaks. parse_theme calls one reader function per section, and each pulls its fields through
 * Reader, which knows the document's name for the messages. The order of the sections matters:
 * item counts are checked against the number of areas, thresholds against the item counts, and
 * tutorial entries and scenery against the items. Optional fields keep the defaults set in the
 * Theme structs, and keys that no reader asks for are ignored.
 */
#include "tools/levelgen/theme.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "backends/art/art_catalogue.hpp"
#include "tools/levelgen/view_limits.hpp"

namespace levelgen {
namespace {

using nlohmann::json;

// Field readers that name the offending field when a value is missing or of the wrong kind.
class Reader {
 public:
  // Keeps a reference, not a copy, so the source string must outlive the Reader; parse_theme holds
  // both for the length of one call.
  explicit Reader(const std::string& source) : source_(source) {}

  // Marked noreturn because callers go straight on to use the value they have just checked, with
  // no else branch. `where` is the full path of the field: callers join a prefix that ends in a
  // dot, such as "items[0].", to the key, giving "items[0].name".
  [[noreturn]] void fail(const std::string& where, const std::string& why) const {
    throw ThemeError(source_ + ": " + where + ": " + why);
  }

  const json& field(const json& j, const std::string& key, const std::string& where) const {
    auto it = j.find(key);
    if (it == j.end()) fail(where + key, "is missing");
    return *it;
  }
  std::string text(const json& j, const std::string& key, const std::string& where) const {
    const json& v = field(j, key, where);
    if (!v.is_string() || v.get<std::string>().empty()) fail(where + key, "must be a non-empty text");
    return v.get<std::string>();
  }
  // Infinite and NaN values are stopped here because later range checks would let NaN through:
  // each comparison such as `d <= 0` is false for it. Takes the value itself rather than a key, so
  // it also serves list entries.
  double number(const json& v, const std::string& where) const {
    if (!v.is_number()) fail(where, "must be a number");
    const double d = v.get<double>();
    if (!std::isfinite(d)) fail(where, "must be finite");
    return d;
  }
  double positive(const json& j, const std::string& key, const std::string& where) const {
    const double d = number(field(j, key, where), where + key);
    if (d <= 0) fail(where + key, "must be positive");
    return d;
  }
  // Only a missing key gives the fallback. A key that is present with another kind of value, null
  // included, is an error.
  bool flag(const json& j, const std::string& key, bool fallback, const std::string& where) const {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) fail(where + key, "must be true or false");
    return it->get<bool>();
  }
  const json& array(const json& j, const std::string& key, const std::string& where) const {
    const json& v = field(j, key, where);
    if (!v.is_array()) fail(where + key, "must be a list");
    return v;
  }
  // Callers pass the struct's current value as the fallback, so a missing key leaves the default
  // as it was. Equal ends are accepted: [2, 2] fixes the value at 2. The sign is not checked here,
  // since rotations may be negative; callers that need a positive range test `min` themselves.
  Range range(const json& j, const std::string& key, Range fallback, const std::string& where) const {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_array() || it->size() != 2) fail(where + key, "must be a [min, max] pair");
    const Range r{number((*it)[0], where + key), number((*it)[1], where + key)};
    if (r.min > r.max) fail(where + key, "has its minimum above its maximum");
    return r;
  }
  // Parts are fractions, not bytes, so 255 is refused. With three parts the fourth keeps its
  // starting value: [0.5, 0.5, 0.5] becomes [0.5, 0.5, 0.5, 1], fully opaque.
  Rgba color(const json& v, const std::string& where) const {
    if (!v.is_array() || v.size() < 3 || v.size() > 4) fail(where, "must be [r, g, b] or [r, g, b, a]");
    Rgba c{1, 1, 1, 1};
    for (std::size_t i = 0; i < v.size(); ++i) {
      c[i] = number(v[i], where);
      if (c[i] < 0 || c[i] > 1) fail(where, "colour parts must lie in 0..1");
    }
    return c;
  }
  std::string sprite(const json& j, const std::string& key, const std::string& where) const {
    std::string name = text(j, key, where);
    check_sprite(name, where + key);
    return name;
  }
  // Looks the name up in the art catalogue, so a misspelt picture stops the generator here instead
  // of reaching the level.
  void check_sprite(const std::string& name, const std::string& where) const {
    if (!engine::art::find(name)) fail(where, "names the unknown picture '" + name + "'");
  }

 private:
  const std::string& source_;
};

// Reads one entry of the items list. `areas` must be the final number of areas, as the counts are
// held to it. `where` arrives with its index and dot, for example "items[3].".
ItemKind read_item(const Reader& r, const json& j, std::size_t areas, const std::string& where) {
  if (!j.is_object()) r.fail(where, "must be an object");
  ItemKind k;
  k.name = r.text(j, "name", where);
  k.friendly = r.text(j, "friendly", where);
  k.sprite = r.sprite(j, "sprite", where);
  // Without an icon of its own the kind shows its scene picture in the bar, so `icon` is filled
  // either way.
  k.icon = j.contains("icon") ? r.sprite(j, "icon", where) : k.sprite;
  if (j.contains("frames")) {
    for (const json& f : r.array(j, "frames", where)) {
      if (!f.is_string()) r.fail(where + "frames", "must list picture names");
      r.check_sprite(f.get<std::string>(), where + "frames");
      k.frames.push_back(f.get<std::string>());
    }
    // Tested only when the key is present: a still item leaves `frames` out, while an empty list
    // is an error.
    if (k.frames.size() < 2 || k.frames.size() > 4) r.fail(where + "frames", "must hold 2 to 4 pictures");
  }
  const json& counts = r.array(j, "counts", where);
  // One count per area is what lets items_in_area and read_tutorial index `counts` without a
  // bounds check. A zero is fine and means that the kind does not appear in that area.
  if (counts.size() != areas) r.fail(where + "counts", "must have one entry per area");
  for (const json& c : counts) {
    if (!c.is_number_integer() || c.get<int>() < 0) r.fail(where + "counts", "must be whole numbers >= 0");
    k.counts.push_back(c.get<int>());
  }
  // Left out, the collider stays a circle, the default in ItemKind.
  if (j.contains("collider")) {
    const std::string c = r.text(j, "collider", where);
    if (c == "circle")
      k.collider = ColliderKind::Circle;
    else if (c == "box")
      k.collider = ColliderKind::Box;
    else
      r.fail(where + "collider", "must be \"circle\" or \"box\"");
  }
  k.flip = r.flag(j, "flip", true, where);
  // The key is tested first because indexing a const JSON object with a missing key is undefined
  // behaviour; the other optional fields read with brackets follow the same pattern.
  if (j.contains("tint")) k.tint = r.color(j["tint"], where + "tint");
  if (j.contains("scale")) {
    // `scale` stays empty when the key is missing, which leaves the theme's own item scale in
    // force. The {} fallback is never used, as the key is known to exist.
    k.scale = r.range(j, "scale", {}, where);
    if (k.scale->min <= 0) r.fail(where + "scale", "must be positive");
  }
  return k;
}

// Needs `challenge` to be set already, since it decides how many areas are allowed. It fills in
// the width and the heights that later readers measure against.
void read_layout(const Reader& r, const json& doc, Theme& t) {
  t.width = r.positive(doc, "width", "");
  for (const json& h : r.array(doc, "areaHeights", "")) t.area_heights.push_back(r.number(h, "areaHeights"));
  // A challenge level ends at its one area's threshold; the other levels open area after area.
  if (t.challenge && t.area_count() != 1) r.fail("areaHeights", "a challenge level has exactly one area");
  // Together with the challenge rule above, this guarantees at least one area, so
  // `area_heights[0]` can be read from here on.
  if (!t.challenge && (t.area_count() < 2 || t.area_count() > 4)) r.fail("areaHeights", "a level has 2 to 4 areas");
  for (double h : t.area_heights)
    if (h <= 0) r.fail("areaHeights", "must be positive");
  // The pan boundary of the first area is that area alone, and it must hold the widest view.
  if (t.area_heights[0] < largest_view_height)
    r.fail("areaHeights", "the first area must be at least " + std::to_string(int(largest_view_height)) +
                              " tall to hold the widest camera view");
  // The limit follows from the view height: 44 * 9 / 16 = 24.75 units.
  if (t.width < largest_view_width) r.fail("width", "is narrower than the widest camera view");
  // Without this key the zoom limits stay at the Theme's defaults, 11 and 22.
  if (auto cam = doc.find("camera"); cam != doc.end()) {
    const Range c = r.range(doc, "camera", {}, "");
    if (c.min <= 0) r.fail("camera", "zoom limits must be positive");
    // The size checks above assume a view no larger than max_cam_size. A greater zoom would show
    // more than the width and first area were checked to hold.
    if (c.max > max_cam_size)
      r.fail("camera", "the largest zoom may not exceed " + std::to_string(int(max_cam_size)));
    t.min_cam = c.min;
    t.max_cam = c.max;
  }
}

// Checks each threshold against the items open by then, so the items must have been read. With 55
// and 30 items, thresholds of 50 and 70 pass: 50 is within 55, and 70 is within 55 + 30 = 85. A
// first threshold of 60 fails, because the player could never find enough to open the next area.
void read_thresholds(const Reader& r, const json& doc, Theme& t) {
  const json& list = r.array(doc, "thresholds", "");
  if (list.size() != t.area_count()) r.fail("thresholds", "must have one entry per area");
  int opened = 0, previous = 0;
  for (std::size_t a = 0; a < list.size(); ++a) {
    if (!list[a].is_number_integer()) r.fail("thresholds", "must be whole numbers");
    const int v = list[a].get<int>();
    opened += t.items_in_area(a);
    // `previous` starts at 0, so the first threshold must be at least 1, and two equal thresholds
    // in a row are refused as well.
    if (v <= previous) r.fail("thresholds", "must rise from area to area (they count finds so far)");
    if (v > opened)
      r.fail("thresholds", "area " + std::to_string(a) + " asks for " + std::to_string(v) +
                               " finds but only " + std::to_string(opened) + " items are open by then");
    t.thresholds.push_back(v);
    previous = v;
  }
}

// Matches each entry to an item kind by name, so the items must come first. The section is
// optional, and an empty list is accepted.
void read_tutorial(const Reader& r, const json& doc, Theme& t) {
  if (!doc.contains("tutorial")) return;
  std::set<std::string> seen;
  for (const json& e : r.array(doc, "tutorial", "")) {
    if (!e.is_object()) r.fail("tutorial", "entries must be objects");
    TutorialItem ti;
    ti.item = r.text(e, "item", "tutorial.");
    const json& at = r.field(e, "at", "tutorial.");
    if (!at.is_array() || at.size() != 2) r.fail("tutorial.at", "must be an [x, y] offset");
    ti.x = r.number(at[0], "tutorial.at");
    ti.y = r.number(at[1], "tutorial.at");
    const auto kind =
        std::find_if(t.items.begin(), t.items.end(), [&](const ItemKind& k) { return k.name == ti.item; });
    // `counts[0]` is there for each kind, because read_item demands one entry per area and
    // read_layout at least one area. A kind that appears only in higher areas is refused, as
    // tutorial items are placed in area 0.
    if (kind == t.items.end() || kind->counts[0] == 0)
      r.fail("tutorial.item", "'" + ti.item + "' is not an item of the first area");
    // insert reports whether the name was new, which finds repeats without a second lookup.
    if (!seen.insert(ti.item).second) r.fail("tutorial.item", "'" + ti.item + "' is named twice");
    t.tutorial.push_back(ti);
  }
  if (t.tutorial.size() > 2) r.fail("tutorial", "a level has at most two tutorial items");
}

// Uses the width and first height from read_layout. Without the key `treasure` stays empty and the
// level has no box.
void read_treasure(const Reader& r, const json& doc, Theme& t) {
  if (!doc.contains("treasure")) return;
  const json& j = doc["treasure"];
  if (!j.is_object()) r.fail("treasure", "must be an object");
  const json& at = r.field(j, "at", "treasure.");
  if (!at.is_array() || at.size() != 2) r.fail("treasure.at", "must be an [x, y] offset");
  TreasureSpot spot;
  spot.x = r.number(at[0], "treasure.at");
  spot.y = r.number(at[1], "treasure.at");
  // Offsets count from the area's centre, so the limit is half the size less a margin of 2 units.
  // In an area 60 wide and 50 tall, x may run from -28 to 28 and y from -23 to 23.
  if (std::abs(spot.x) > t.width / 2 - 2 || std::abs(spot.y) > t.area_heights[0] / 2 - 2)
    r.fail("treasure.at", "must keep the box inside area 0");
  t.treasure = spot;
}

// Checks each name against the catalogue and keeps order and repeats. An empty list comes back
// without complaint, so callers that need a picture must test for it.
std::vector<std::string> sprite_list(const Reader& r, const json& j, const std::string& key,
                                     const std::string& where) {
  std::vector<std::string> out;
  for (const json& s : r.array(j, key, where)) {
    if (!s.is_string()) r.fail(where + key, "must list picture names");
    r.check_sprite(s.get<std::string>(), where + key);
    out.push_back(s.get<std::string>());
  }
  return out;
}

// Leaving the section out keeps the density at 0, meaning no clumps. Once the section is there its
// density is required and must be above zero; the other fields fall back to the defaults in
// DecorClusters.
void read_clusters(const Reader& r, const json& decor, DecorClusters& c) {
  if (!decor.contains("clusters")) return;
  const json& j = decor["clusters"];
  if (!j.is_object()) r.fail("decor.clusters", "must be an object");
  const std::string where = "decor.clusters.";
  c.density = r.positive(j, "density", where);
  c.size = r.range(j, "size", c.size, where);
  if (j.contains("spread")) c.spread = r.positive(j, "spread", where);
  c.scale = r.range(j, "scale", c.scale, where);
  if (j.contains("onItems")) c.on_items = r.number(j["onItems"], where + "onItems");
  // The limits are tested after reading, on whatever values ended up in `c`, so a changed default
  // would have to satisfy them too.
  if (c.size.min < 1 || c.size.max > 20) r.fail(where + "size", "must lie in 1..20 pictures");
  if (c.scale.min <= 0) r.fail(where + "scale", "must be positive");
  if (c.on_items < 0 || c.on_items > 1) r.fail(where + "onItems", "must lie in 0..1");
  // Past this the clumps merge into a carpet that costs the renderer more than it shows.
  if (c.density > 3) r.fail(where + "density", "may not exceed 3 clumps per 10 x 10 units");
}

// Optional as a whole, but a section that is present must give both pictures and a positive
// density.
void read_large_decor(const Reader& r, const json& decor, LargeDecor& l) {
  if (!decor.contains("large")) return;
  const json& j = decor["large"];
  if (!j.is_object()) r.fail("decor.large", "must be an object");
  const std::string where = "decor.large.";
  l.sprites = sprite_list(r, j, "sprites", where);
  if (l.sprites.empty()) r.fail(where + "sprites", "must name at least one picture");
  l.density = r.positive(j, "density", where);
  l.scale = r.range(j, "scale", l.scale, where);
  if (l.scale.min <= 0) r.fail(where + "scale", "must be positive");
  if (l.density > 2) r.fail(where + "density", "may not exceed 2 pieces per 10 x 10 units");
}

// Without the section the spacing stays 0, which draws no stripes. With it the spacing is
// required, and the remaining fields are optional.
void read_floors(const Reader& r, const json& backdrop, Floors& f) {
  if (!backdrop.contains("floors")) return;
  const json& j = backdrop["floors"];
  if (!j.is_object()) r.fail("backdrop.floors", "must be an object");
  const std::string where = "backdrop.floors.";
  f.spacing = r.positive(j, "spacing", where);
  // Closer than this the stripes stop reading as ground and become a striped wall.
  if (f.spacing < 4) r.fail(where + "spacing", "must be at least 4 units");
  f.height = r.range(j, "height", f.height, where);
  if (f.height.min <= 0) r.fail(where + "height", "must be positive");
  if (j.contains("color")) f.color = r.color(j["color"], where + "color");
  // The edge may be missing or empty, unlike the decor pictures.
  if (j.contains("edge")) f.edge = sprite_list(r, j, "edge", where);
  if (j.contains("edgeStep")) f.edge_step = r.positive(j, "edgeStep", where);
  // Runs whether or not the key was given; the default step of 2 passes.
  if (f.edge_step < 0.5) r.fail(where + "edgeStep", "must be at least 0.5 units");
  f.edge_scale = r.range(j, "edgeScale", f.edge_scale, where);
  if (f.edge_scale.min <= 0) r.fail(where + "edgeScale", "must be positive");
  if (j.contains("edgeColor")) f.edge_color = r.color(j["edgeColor"], where + "edgeColor");
  if (j.contains("props")) f.props = sprite_list(r, j, "props", where);
  if (j.contains("propsPerStripe")) {
    const json& n = j["propsPerStripe"];
    if (!n.is_number_integer() || n.get<int>() < 0 || n.get<int>() > 30)
      r.fail(where + "propsPerStripe", "must be a whole number in 0..30");
    f.props_per_stripe = n.get<int>();
  }
  // A count without pictures would leave nothing to choose from. The reverse is allowed: pictures
  // without a count leave `props_per_stripe` at 0.
  if (f.props_per_stripe > 0 && f.props.empty()) r.fail(where + "props", "must name the pictures to stand");
  f.prop_scale = r.range(j, "propScale", f.prop_scale, where);
  if (f.prop_scale.min <= 0) r.fail(where + "propScale", "must be positive");
  if (j.contains("propColor")) f.prop_color = r.color(j["propColor"], where + "propColor");
}

// The section and its list of pictures are required. Clusters and large decor sit inside the same
// object and are read last, each by its own function.
void read_decor(const Reader& r, const json& doc, Theme& t) {
  const json& d = r.field(doc, "decor", "");
  if (!d.is_object()) r.fail("decor", "must be an object");
  for (const json& s : r.array(d, "sprites", "decor.")) {
    if (!s.is_string()) r.fail("decor.sprites", "must list picture names");
    r.check_sprite(s.get<std::string>(), "decor.sprites");
    t.decor_sprites.push_back(s.get<std::string>());
  }
  if (t.decor_sprites.empty()) r.fail("decor.sprites", "must name at least one picture");
  // Read with `number`, not `positive`, because 0 is a valid way to switch loose decor or hiding
  // off.
  if (d.contains("density")) t.decor_density = r.number(d["density"], "decor.density");
  if (d.contains("hiding")) t.hiding = r.number(d["hiding"], "decor.hiding");
  if (t.decor_density < 0 || t.hiding < 0) r.fail("decor", "density and hiding may not be negative");
  // Past these a level is a wall of decor, and laying it out takes minutes.
  if (t.decor_density > 20) r.fail("decor.density", "may not exceed 20 pictures per 10 x 10 units");
  if (t.hiding > 3) r.fail("decor.hiding", "may not exceed 3 pictures per item");
  // The scale must be above zero, while the rotation may be negative and is checked only for its
  // order.
  t.decor_scale = r.range(d, "scale", t.decor_scale, "decor.");
  t.decor_rotation = r.range(d, "rotation", t.decor_rotation, "decor.");
  if (t.decor_scale.min <= 0) r.fail("decor.scale", "must be positive");
  if (d.contains("tints"))
    for (const json& c : r.array(d, "tints", "decor.")) t.decor_tints.push_back(r.color(c, "decor.tints"));
  // Both take the inner decor object, not the document, so their keys are looked up under "decor".
  read_clusters(r, d, t.clusters);
  read_large_decor(r, d, t.large);
}

// Bands run from top to bottom and at least two are needed. Floors and shapes are optional.
void read_backdrop(const Reader& r, const json& doc, Theme& t) {
  const json& b = r.field(doc, "backdrop", "");
  if (!b.is_object()) r.fail("backdrop", "must be an object");
  for (const json& c : r.array(b, "bands", "backdrop.")) t.bands.push_back(r.color(c, "backdrop.bands"));
  if (t.bands.size() < 2) r.fail("backdrop.bands", "a gradient needs at least two colours");
  // Has to stay ahead of the return below: a backdrop without shapes would otherwise lose its
  // floors.
  read_floors(r, b, t.floors);
  if (!b.contains("shapes")) return;
  for (const json& s : r.array(b, "shapes", "backdrop.")) {
    if (!s.is_object()) r.fail("backdrop.shapes", "entries must be objects");
    BackdropShape shape;
    shape.sprite = r.sprite(s, "sprite", "backdrop.shapes.");
    // The count is required for each shape, and 0 is accepted.
    const json& count = r.field(s, "count", "backdrop.shapes.");
    if (!count.is_number_integer() || count.get<int>() < 0)
      r.fail("backdrop.shapes.count", "must be a whole number >= 0");
    shape.count = count.get<int>();
    // The fallback is given as {1, 1} because a plain Range starts at 0, 0, which the next check
    // would refuse.
    shape.scale = r.range(s, "scale", {1, 1}, "backdrop.shapes.");
    if (shape.scale.min <= 0) r.fail("backdrop.shapes.scale", "must be positive");
    if (s.contains("color")) shape.color = r.color(s["color"], "backdrop.shapes.color");
    t.shapes.push_back(shape);
  }
}

// Scenery drawn with an item's own picture would send the player tapping at decor.
void refuse_scenery_showing_items(const Reader& r, const Theme& t) {
  // Holds the pictures an item shows in the scene, its frames included. Icons are left out, since
  // they belong to the bar. A set serves here because several kinds may share a picture.
  std::set<std::string> item_pictures;
  for (const ItemKind& k : t.items) {
    item_pictures.insert(k.sprite);
    item_pictures.insert(k.frames.begin(), k.frames.end());
  }
  // Stops at the first match and names both the list and the picture. Clusters have no call of
  // their own because DecorClusters carries no picture list.
  const auto check = [&](const std::vector<std::string>& sprites, const std::string& where) {
    for (const std::string& s : sprites)
      if (item_pictures.count(s)) r.fail(where, "shows '" + s + "', the picture of an item");
  };
  check(t.decor_sprites, "decor.sprites");
  check(t.large.sprites, "decor.large.sprites");
  check(t.floors.edge, "backdrop.floors.edge");
  check(t.floors.props, "backdrop.floors.props");
}

}  // namespace

double Theme::height() const {
  double h = 0;
  for (double a : area_heights) h += a;
  return h;
}

// Sums one column over the item kinds. `area` must be below area_count(): nothing checks it here,
// and `counts` holds exactly that many entries.
int Theme::items_in_area(std::size_t area) const {
  int n = 0;
  for (const auto& k : items) n += k.counts[area];
  return n;
}

// Fills the Theme section by section and returns it only when each check has passed, so a caller
// never sees a half-read theme.
Theme parse_theme(const json& doc, const std::string& source) {
  const Reader r(source);
  if (!doc.is_object()) r.fail("theme", "must be a JSON object");
  Theme t;
  t.level = r.text(doc, "level", "");
  t.display_name = r.text(doc, "displayName", "");
  t.picture = r.sprite(doc, "picture", "");
  const json& seed = r.field(doc, "seed", "");
  // The JSON parser stores whole numbers without a minus sign as unsigned, so this one test
  // refuses -1, 7.5 and 7.0 alike and keeps the full 64-bit range.
  if (!seed.is_number_unsigned()) r.fail("seed", "must be a whole number >= 0");
  t.seed = seed.get<std::uint64_t>();
  // Read ahead of the layout, which allows one area or several depending on this flag.
  t.challenge = r.flag(doc, "challenge", false, "");
  read_layout(r, doc, t);
  t.relaxing = r.flag(doc, "relaxing", false, "");
  t.separate_icons = r.flag(doc, "separateIcons", false, "");
  t.popable = r.flag(doc, "popable", false, "");
  t.item_scale = r.range(doc, "itemScale", t.item_scale, "");
  t.item_rotation = r.range(doc, "itemRotation", t.item_rotation, "");
  if (t.item_scale.min <= 0) r.fail("itemScale", "must be positive");

  // Names must be unique because tutorial entries find a kind by name and the name is part of each
  // item's stored key.
  std::set<std::string> names;
  const json& items = r.array(doc, "items", "");
  for (std::size_t i = 0; i < items.size(); ++i) {
    t.items.push_back(read_item(r, items[i], t.area_count(), "items[" + std::to_string(i) + "]."));
    if (!names.insert(t.items.back().name).second)
      r.fail("items", "the kind '" + t.items.back().name + "' is listed twice");
  }
  // The thresholds alone would not catch an empty area. With 50 items in area 0 and none in area
  // 1, thresholds of 40 and 45 would still rise and stay within the 50 open items.
  for (std::size_t a = 0; a < t.area_count(); ++a)
    if (t.items_in_area(a) == 0) r.fail("items", "area " + std::to_string(a) + " has no items");
  read_thresholds(r, doc, t);
  read_tutorial(r, doc, t);
  read_treasure(r, doc, t);
  read_decor(r, doc, t);
  read_backdrop(r, doc, t);
  // Comes last because it compares the items with the pictures that the decor and backdrop readers
  // have collected.
  refuse_scenery_showing_items(r, t);
  return t;
}

}  // namespace levelgen
