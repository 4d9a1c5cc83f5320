#pragma once
// A level theme: what one level shows and how its generator lays it out. Themes are small JSON
// documents written by hand (content/themes/<LevelName>.json); the level file is made from one.
//
//   {"level": "Plush_Pals", "displayName": "Plush Pals", "picture": "emoji_teddy", "seed": 7,
//    "width": 60, "areaHeights": [50, 36], "thresholds": [50, 70],
//    "relaxing": false, "separateIcons": false, "popable": false, "camera": [11, 22],
//    "itemScale": [1.4, 2.3], "itemRotation": [-25, 25],
//    "items": [{"name": "teddy", "friendly": "Teddy Bear", "sprite": "emoji_teddy",
//               "counts": [6, 3], "collider": "circle", "icon": "emoji_teddy",
//               "frames": ["emoji_fish", "emoji_tropical_fish"], "flip": true,
//               "tint": [r, g, b]}],
//    "tutorial": [{"item": "teddy", "at": [0, 0]}, {"item": "bunny", "at": [-10, 12]}],
//    "decor": {"sprites": ["emoji_heart"], "density": 1.5, "hiding": 0.5,
//              "scale": [1.5, 3.5], "rotation": [-30, 30], "tints": [[r, g, b], ...],
//              "clusters": {"density": 0.6, "size": [4, 7], "spread": 2.5, "scale": [0.8, 1.6],
//                           "onItems": 0.5},
//              "large": {"sprites": ["emoji_tree"], "density": 0.3, "scale": [4, 7]}},
//    "backdrop": {"bands": [[r, g, b], ...], "shapes": [{"sprite": "ui_circle", "count": 5,
//                 "scale": [60, 120], "color": [r, g, b, a]}],
//                 "floors": {"spacing": 14, "height": [2, 4], "color": [r, g, b, a],
//                            "edge": ["emoji_clover"], "edgeStep": 2, "edgeScale": [1.2, 2],
//                            "edgeColor": [r, g, b, a], "props": ["emoji_tree"], "propsPerStripe": 4,
//                            "propScale": [4, 7], "propColor": [r, g, b, a]}}}
//
// `counts` has one entry per area. `thresholds` are cumulative finds. `tutorial` places the
// first item of each named kind in area 0 at an offset from the area's centre.

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace levelgen {

// A theme that cannot be made into a level; the message says where and why.
class ThemeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Range {
  double min = 0, max = 0;
};

using Rgba = std::array<double, 4>;

enum class ColliderKind { Circle, Box };

struct ItemKind {
  std::string name;      // shared by every item of the kind; part of its stored key
  std::string friendly;  // what the bar's info popup calls it
  std::string sprite;
  std::string icon;                 // the bar's picture when the level uses separate icons
  std::vector<std::string> frames;  // frame-animated items only: 2 to 4 pictures
  std::vector<int> counts;          // per area
  ColliderKind collider = ColliderKind::Circle;
  bool flip = true;            // may be mirrored for variety
  Rgba tint{1, 1, 1, 1};       // the scene picture's colour; the bar icon stays untinted
  std::optional<Range> scale;  // overrides the theme's item scale
};

struct TutorialItem {
  std::string item;
  double x = 0, y = 0;  // from area 0's centre
};

// The level's treasure box, tapped for a power-up offer; placed in area 0, always open to play.
struct TreasureSpot {
  double x = 0, y = 0;  // from area 0's centre
};

struct BackdropShape {
  std::string sprite;
  int count = 0;
  Range scale;
  Rgba color{1, 1, 1, 1};
};

// Clumps of small overlapping decor behind the items; some are centred on an item so that it
// sits among them.
struct DecorClusters {
  double density = 0;  // clumps per 10 x 10 units
  Range size{4, 7};    // pictures per clump
  double spread = 2.5;
  Range scale{0.8, 1.6};
  double on_items = 0.5;  // share of clumps centred on an item
};

// A few big pieces that give a screenful its landmarks.
struct LargeDecor {
  std::vector<std::string> sprites;
  double density = 0;  // pieces per 10 x 10 units
  Range scale{4, 7};
};

// Ground stripes across the whole level, each topped with a ragged row of pictures (grass,
// waves, a skirting), so the scene stands on something.
struct Floors {
  double spacing = 0;  // from one stripe to the next; 0 draws none
  Range height{2, 4};
  Rgba color{1, 1, 1, 1};
  std::vector<std::string> edge;
  double edge_step = 2;
  Range edge_scale{1.2, 2};
  Rgba edge_color{1, 1, 1, 1};
  std::vector<std::string> props;  // big pictures standing on each stripe, behind its edge
  int props_per_stripe = 0;
  Range prop_scale{4, 7};
  Rgba prop_color{1, 1, 1, 1};
};

struct Theme {
  std::string level;
  std::string display_name;
  std::string picture;
  std::uint64_t seed = 0;
  double width = 0;
  std::vector<double> area_heights;  // area 0 at the bottom
  std::vector<int> thresholds;
  bool relaxing = false;
  bool separate_icons = false;
  bool popable = false;
  // A special or hard level: one area and one threshold.
  bool challenge = false;
  double min_cam = 11, max_cam = 22;
  Range item_scale{1.4, 2.3};
  Range item_rotation{-25, 25};
  std::vector<ItemKind> items;
  std::vector<TutorialItem> tutorial;
  std::optional<TreasureSpot> treasure;
  std::vector<std::string> decor_sprites;
  double decor_density = 1;  // decor sprites per 10 x 10 units
  double hiding = 0.5;       // decor drawn over part of an item, per item
  Range decor_scale{1.5, 3.5};
  Range decor_rotation{-30, 30};
  std::vector<Rgba> decor_tints;  // loose, clustered and large decor pick one; none keeps them plain
  DecorClusters clusters;
  LargeDecor large;
  std::vector<Rgba> bands;  // backdrop gradient, top to bottom
  std::vector<BackdropShape> shapes;
  Floors floors;

  std::size_t area_count() const { return area_heights.size(); }
  double height() const;
  int items_in_area(std::size_t area) const;
};

// Reads and checks a theme. `source` names the document in error messages. Sprite names are
// checked against the art catalogue.
Theme parse_theme(const nlohmann::json& document, const std::string& source);

}  // namespace levelgen
