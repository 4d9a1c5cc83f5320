// Dressing a level up (clumps, landmarks, tints, ground stripes) changes how it looks and never
// where its items are or whether they can be found.

#include <gtest/gtest.h>

#include <functional>

#include "tools/levelgen/generator.hpp"
#include "tools/levelgen/layout.hpp"
#include "tools/levelgen/level_checks.hpp"
#include "tools/levelgen/level_view.hpp"
#include "tools/levelgen/nesting.hpp"
#include "tools/levelgen/theme.hpp"

namespace levelgen {
namespace {

using nlohmann::json;

// The theme without any dressing. Area 0 holds 5 + 4 = 9 items and area 1 holds 4, so the
// thresholds 8 and 12 stay below the 9 and 13 items open.
json plain_theme() {
  return json::parse(R"({
    "level": "Scenery_Level", "displayName": "Scenery", "picture": "emoji_teddy", "seed": 9,
    "width": 44, "areaHeights": [46, 24], "thresholds": [8, 12],
    "items": [{"name": "teddy", "friendly": "Teddy Bear", "sprite": "emoji_teddy", "counts": [5, 2]},
              {"name": "cat", "friendly": "Kitty", "sprite": "emoji_cat", "counts": [4, 2]}],
    "tutorial": [{"item": "teddy", "at": [0, 0]}],
    "decor": {"sprites": ["emoji_heart", "emoji_star"], "density": 3, "hiding": 0.8},
    "backdrop": {"bands": [[1, 1, 1], [0.5, 0.5, 0.5]],
                 "shapes": [{"sprite": "ui_circle", "count": 4, "scale": [8, 12]}]}})");
}

// Builds on the plain theme and keeps its seed, items and areas, so any difference between the two
// layouts comes from the scenery fields. Lists of name and value pairs become JSON objects here,
// and lists of numbers become arrays.
json dressed_theme() {
  json t = plain_theme();
  t["decor"]["tints"] = {{1, 0.8, 0.9}, {0.8, 0.9, 1}};
  t["decor"]["clusters"] = {{"density", 1}, {"size", {4, 6}}, {"spread", 2}, {"onItems", 0.5}};
  t["decor"]["large"] = {{"sprites", {"emoji_gift"}}, {"density", 0.3}, {"scale", {4, 6}}};
  t["backdrop"]["floors"] = {{"spacing", 12},
                             {"height", {2, 3}},
                             {"edge", {"emoji_blossom"}},
                             {"props", {"emoji_robot"}},
                             {"propsPerStripe", 3}};
  return t;
}

// One line of text per item, in layout order, so comparing two lists also catches a changed count
// or sequence. Positions and scales are compared to the six decimals of std::to_string, and the
// scale by its x part only.
std::vector<std::string> item_nodes(const LevelLayout& level) {
  std::vector<std::string> out;
  for (const AreaLayout& area : level.areas)
    for (const ItemPlacement& item : area.items)
      out.push_back(item.kind->name + " " + std::to_string(item.look.at.position.x) + " " +
                    std::to_string(item.look.at.position.y) + " " + std::to_string(item.look.at.scale_x) +
                    " " + std::to_string(item.look.order));
  return out;
}

std::size_t decor_count(const LevelLayout& level) {
  std::size_t n = 0;
  for (const AreaLayout& area : level.areas) n += area.decor.size();
  return n;
}

// Both themes share a seed, so the items match only if laying out the scenery does not disturb how
// they are placed.
TEST(Scenery, DressingALevelUpLeavesEveryItemWhereItWasAndFindable) {
  const Theme plain = parse_theme(plain_theme(), "plain");
  const Theme dressed = parse_theme(dressed_theme(), "dressed");
  const LevelLayout before = lay_out(plain), after = lay_out(dressed);

  EXPECT_EQ(item_nodes(after), item_nodes(before));
  EXPECT_GT(decor_count(after), decor_count(before) + 60);
  // The stripes and their props alone account for 6 + 6 * 3 = 24 further pieces, before any edge
  // pictures.
  EXPECT_GT(after.backdrop.size(), before.backdrop.size() + 20);
  // Compared with an empty list rather than tested with empty(), so a failure prints every
  // problem.
  EXPECT_EQ(check_level(read_level(json::parse(generate_level(dressed)))), std::vector<std::string>{});
}

TEST(Scenery, ClumpsOnItemsGatherAroundThemAndStayBehind) {
  json t = dressed_theme();
  // A share of 1 puts every clump on an item. The landmarks are removed next because they may
  // stand far from any item and would break the distance check.
  t["decor"]["clusters"]["onItems"] = 1;
  t["decor"].erase("large");
  const Theme plain = parse_theme(plain_theme(), "plain");
  const LevelLayout before = lay_out(plain), after = lay_out(parse_theme(t, "clumped"));
  std::size_t clumped = 0;
  for (std::size_t a = 0; a < after.areas.size(); ++a) {
    const AreaLayout& area = after.areas[a];
    clumped += area.decor.size() - before.areas[a].decor.size();
    // Clumps spread 2 units; the nests that fill in after them sit around an item's picture edge.
    double reach = 2.0;
    // The limit grows to the widest nest ring in the area where that is more than the clump
    // spread, as nests may fill in around large items.
    for (const ItemPlacement& item : area.items)
      reach = std::max(reach, nest_ring_radii * picture_disc(item.look.sprite, item.look.at).reach());
    // Pieces past the plain level's count are taken as the added ones. This relies on the ordinary
    // decor being laid first and in the same number; decor added ahead of it would shift the
    // range.
    for (std::size_t d = before.areas[a].decor.size(); d < area.decor.size(); ++d) {
      const SpritePlacement& piece = area.decor[d];
      double nearest = 1e9;
      // Tutorial items are left out, so a piece that is close only to one of them fails.
      for (const ItemPlacement& item : area.items)
        if (!item.tutorial) nearest = std::min(nearest, distance(piece.at.position, item.look.at.position));
      EXPECT_LE(nearest, reach + 1e-9) << "piece " << d << " of area " << a;
      EXPECT_LT(piece.order, order::items);
    }
  }
  // Guards against a hollow pass: with no added pieces the checks in the loop would never run.
  EXPECT_GT(clumped, 40u);
}

TEST(Scenery, GroundStripesRunUpTheLevelWithTheirEdgeOnTop) {
  const LevelLayout level = lay_out(parse_theme(dressed_theme(), "dressed"));
  std::vector<double> stripe_tops;
  int props = 0, edge = 0;
  for (const SpritePlacement& s : level.backdrop) {
    EXPECT_LT(s.order, order::decor_under) << s.sprite;
    // The picture's height is taken as scale_y times 0.08, so a stripe 3 units tall has a scale_y
    // of 37.5. The limit of 4 lets in the stripes, which are 2 to 3 tall, and leaves out taller
    // ui_white pieces. Half the height above the centre is the top.
    if (s.sprite == "ui_white" && s.at.scale_y * 0.08 < 4)
      stripe_tops.push_back(s.at.position.y + s.at.scale_y * 0.08 / 2);
    props += s.sprite == "emoji_robot";
    edge += s.sprite == "emoji_blossom";
  }
  // The level is 70 tall: stripes at 0, 12, ..., 60.
  ASSERT_EQ(stripe_tops.size(), 6u);
  // Stripe i starts at 12 * i and is 2 to 3 tall, so the third one, i = 2, must end between 26 and
  // 27. The backdrop has to list the stripes from the bottom up for this to hold.
  for (std::size_t i = 0; i < stripe_tops.size(); ++i) {
    EXPECT_GE(stripe_tops[i], 12.0 * static_cast<double>(i) + 2 - 1e-9);
    EXPECT_LE(stripe_tops[i], 12.0 * static_cast<double>(i) + 3 + 1e-9);
  }
  EXPECT_EQ(props, 6 * 3);
  // 44 / 2 gives about 22 pictures per stripe; asking for 20 leaves room for how the ends are
  // filled.
  EXPECT_GE(edge, 6 * 20);  // 44 wide, a picture every 2 units
}

// One bad edit to the dressed theme, with a part of the message that must name the field or the
// reason.
struct Spoiled {
  const char* what;
  std::function<void(json&)> spoil;
  const char* reason;
};

TEST(Scenery, BadSceneryFieldsAreRefusedWithTheFieldAndTheReason) {
  const std::vector<Spoiled> cases = {
      {"clump carpet", [](json& t) { t["decor"]["clusters"]["density"] = 10; }, "decor.clusters.density"},
      {"empty clumps",
       [](json& t) {
         // Only the lower end is out of range; the upper one, 3, is allowed.
         t["decor"]["clusters"]["size"] = {0, 3};
       },
       "must lie in 1..20"},
      {"share above one", [](json& t) { t["decor"]["clusters"]["onItems"] = 2; },
       "onItems: must lie in 0..1"},
      {"landmarks without pictures", [](json& t) { t["decor"]["large"]["sprites"] = json::array(); },
       "decor.large.sprites: must name at least one picture"},
      {"tint out of range",
       [](json& t) {
         t["decor"]["tints"] = {{1, 2, 1}};
       },
       "decor.tints: colour parts"},
      {"striped wall", [](json& t) { t["backdrop"]["floors"]["spacing"] = 1; }, "at least 4 units"},
      {"props without pictures", [](json& t) { t["backdrop"]["floors"].erase("props"); },
       "backdrop.floors.props: must name the pictures"},
      {"decor looking like an item", [](json& t) { t["decor"]["sprites"].push_back("emoji_cat"); },
       "decor.sprites: shows 'emoji_cat', the picture of an item"},
      {"prop looking like an item", [](json& t) { t["backdrop"]["floors"]["props"] = {"emoji_teddy"}; },
       "backdrop.floors.props: shows 'emoji_teddy'"},
  };
  for (const auto& c : cases) {
    // Starts from the dressed theme, as the edits need the clusters, large and floors fields to be
    // there.
    json theme = dressed_theme();
    c.spoil(theme);
    try {
      // Reaching the line after this call means the theme was accepted, which is the failure. An
      // exception of another type is not caught and ends the test.
      parse_theme(theme, "themes/Scenery_Level.json");
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const ThemeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace levelgen
