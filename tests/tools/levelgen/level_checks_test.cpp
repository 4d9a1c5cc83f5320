// The level checks find the faults that would break play.

#include "tools/levelgen/level_checks.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "tools/levelgen/generator.hpp"
#include "tools/levelgen/level_view.hpp"

namespace levelgen {
namespace {

using nlohmann::json;

// A small sound level to spoil: two areas, seven items.
const json& sound_level() {
  // Area 0 opens 3 + 2 = 5 items and area 1 adds 2, which makes 7. The second threshold therefore
  // sits exactly at its limit, and one more is already a fault.
  static const json level = json::parse(generate_level(parse_theme(json::parse(R"({
    "level": "Check_Level", "displayName": "Check", "picture": "emoji_teddy", "seed": 9,
    "width": 40, "areaHeights": [46, 20], "thresholds": [4, 7],
    "items": [{"name": "teddy", "friendly": "Teddy Bear", "sprite": "emoji_teddy", "counts": [3, 1]},
              {"name": "fish", "friendly": "Fish", "sprite": "emoji_fish", "counts": [2, 1]}],
    "decor": {"sprites": ["emoji_heart"], "density": 2},
    "backdrop": {"bands": [[1, 1, 1], [0, 0, 0]]}})"),
                                                                   "check")));
  return level;
}

// The root's children are one node before the areas, the two areas at 1 and 2, then the Plane
// overlay at 3.
json& area(json& level, int a) { return level["children"][static_cast<std::size_t>(1 + a)]; }
// Child 0 of an area groups its items and child 1 its decor, which is why the decor faults below
// go through ["children"][1].
json& item(json& level, int a, int i) {
  return area(level, a)["children"][0]["children"][static_cast<std::size_t>(i)];
}
// Returns a reference so that a spoiler can edit the component in place. A missing type throws, so
// a spoiler aimed at the wrong node cannot pass unnoticed.
json& component(json& node, const std::string& type) {
  for (auto& c : node["components"])
    if (c["type"] == type) return c;
  throw std::runtime_error("no " + type);
}
json& holder(json& level) { return component(level, "AreaHolder"); }

// One way to break the sound level: spoil edits a copy of it, and reported is a piece of text that
// some problem must contain.
struct Fault {
  const char* what;
  std::function<void(json&)> spoil;
  const char* reported;
};

// The baseline for the faults below: if the unspoiled level had problems, a match there could come
// from the level and not from the spoiling.
TEST(LevelChecks, ASoundLevelHasNoFaults) {
  const auto problems = check_level(read_level(sound_level()));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(LevelChecks, EachFaultIsReportedByName) {
  const std::vector<Fault> faults = {
      {"thresholds not rising",
       [](json& l) {
         // Equal thresholds count as not rising, though 4 is within the 5 and 7 items open.
         holder(l)["areaProps"]["AreaObjNum"] = {4, 4};
       },
       "must rise"},
      {"threshold above opened items",
       [](json& l) {
         holder(l)["areaProps"]["AreaObjNum"] = {4, 8};
       },
       "AreaObjNum[1] = 8 but only 7 items are open"},
      {"an area lost, its threshold kept", [](json& l) { l["children"].erase(2); }, "one entry per area"},
      {"unknown decor picture",
       [](json& l) {
         component(area(l, 0)["children"][1]["children"][0], "SpriteRenderer")["sprite"] = "emoji_nope";
       },
       "unknown picture 'emoji_nope'"},
      {"unknown bar icon",
       [](json& l) { component(item(l, 0, 1), "Env_ObjectToFind")["HighResItemIconForUIBar"] = "x"; },
       "area0_item1's bar icon uses the unknown picture"},
      {"item outside its area",
       [](json& l) {
         // 80 units down is more than the 66 that both areas measure together, so the item cannot
         // still be inside.
         item(l, 1, 0)["position"] = {0, -80, 0};
       },
       "area1_item0 reaches outside its area"},
      {"item under a bigger one",
       [](json& l) {
         // The two items share one spot, and the upper one has the higher order, 29 against 10,
         // and a scale of 6, so it covers the lower one entirely.
         json& below = item(l, 0, 0);
         json& above = item(l, 0, 1);
         component(below, "SpriteRenderer")["order"] = 10;
         component(above, "SpriteRenderer")["order"] = 29;
         above["position"] = below["position"];
         above["scale"] = {6, 6};
       },
       "area0_item0 is covered by items above it"},
      {"item under decor",
       [](json& l) {
         // A copy of an existing piece, so the area's own decor stays as it was and the new piece
         // has all the components a real one has.
         json decor = area(l, 0)["children"][1]["children"][0];
         decor["position"] = item(l, 0, 2)["position"];
         decor["scale"] = {5, 5};
         component(decor, "SpriteRenderer")["order"] = 39;
         area(l, 0)["children"][1]["children"].push_back(decor);
       },
       "area0_item2 is hidden by what is drawn over it"},
      {"boundary smaller than the widest view",
       [](json& l) {
         // The width stays at 40 and only the height drops, from the area's 46 to 30, so the
         // height alone is at fault.
         component(area(l, 0), "BoxCollider2D")["size"] = {40, 30};
       },
       "smaller than the camera's widest view"},
      {"boundary not a trigger", [](json& l) { component(area(l, 0), "BoxCollider2D")["isTrigger"] = false; },
       "needs a trigger BoxCollider2D"},
      {"link to nothing", [](json& l) { holder(l)["Plane"] = "nowhere"; }, "links the unknown id 'nowhere'"},
      {"overlay shown at start", [](json& l) { l["children"][3]["active"] = true; },
       "Plane must start inactive"},
      {"collider list out of order",
       [](json& l) {
         // The same two ids, swapped: the list keeps its length and its links resolve, so only a
         // check of the order finds this.
         holder(l)["areaProps"]["areaColliders"] = {"area1", "area0"};
       },
       "areaColliders[0] is not area node area0"},
      {"item claimed by another area",
       [](json& l) {
         // The item also stays in the list of area 0, where it belongs; the extra claim is the
         // fault.
         component(area(l, 1), "AreaWiseFindAbles")["AreaFindableObjects"].push_back("area0_item0");
       },
       "lists 'area0_item0', which is not one of its items"},
      {"item in no list",
       [](json& l) { component(area(l, 1), "AreaWiseFindAbles")["AreaFindableObjects"] = json::array(); },
       "area1_item0 is in no area's list"},
      {"animated item not listed",
       [](json& l) {
         // Two known pictures make valid frames, which leaves the missing entry in
         // spriteRendererDataList as the fault.
         component(item(l, 0, 0), "Env_ObjectToFind")["frames"] = {"emoji_fish", "emoji_blowfish"};
       },
       "animated item area0_item0 is not listed"},
      {"animated item with one frame",
       [](json& l) {
         component(item(l, 0, 0), "Env_ObjectToFind")["frames"] = {"emoji_fish"};
         // Listed here so that the number of frames is what is wrong, not the missing entry tested
         // above.
         holder(l)["spriteRendererDataList"] = {"area0_item0"};
       },
       "needs 2 to 4 frames"},
      {"odd tag", [](json& l) { item(l, 0, 0)["tag"] = "Player"; }, "has the tag 'Player'"},
      {"area misnamed", [](json& l) { area(l, 1)["name"] = "Check_Level_Area0"; },
       "breaks the level's area naming"},
      {"camera target outside its area",
       [](json& l) {
         holder(l)["areaProps"]["AreaPos"][0] = {0, 500, -10};
       },
       "AreaPos[0] lies outside its area"},
      {"no area holder", [](json& l) { l["components"].erase(1); },
       "the root needs LevelInfo and AreaHolder"},
      {"not an object",
       [](json& l) {
         l = json::array({1, 2});
       },
       "not a JSON object"},
      {"flag as text", [](json& l) { item(l, 0, 0)["active"] = "yes"; }, "the level is malformed"},
      {"zoom as text", [](json& l) { holder(l)["minCamValue"] = "small"; }, "the level is malformed"},
  };
  for (const Fault& f : faults) {
    // A fresh copy for each fault, so that one spoiling never leaks into the next case.
    json level = sound_level();
    f.spoil(level);
    // Neither call is guarded, so both must cope with malformed levels, such as an array as the
    // root, by reporting a problem; an exception would end the test.
    const auto problems = check_level(read_level(level));
    // Searches all the problems, since one change may break several rules and the expected message
    // need not come first.
    const bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
      return p.find(f.reported) != std::string::npos;
    });
    EXPECT_TRUE(found) << f.what << ": got " << (problems.empty() ? "no problems" : problems.front());
  }
}

// The number in a key is the item's place among its siblings, not a count per kind: the only fish
// of area 1 follows one teddy and so gets fish1.
TEST(LevelChecks, StoredKeysFollowTheGrandparentNameAndSiblingIndex) {
  const LevelView view = read_level(sound_level());
  ASSERT_GE(view.items.size(), 2u);
  EXPECT_EQ(view.items[0].taken_key, "Check_Level_Area0_teddy0_IsTaken");
  EXPECT_EQ(view.items[1].taken_key, "Check_Level_Area0_teddy1_IsTaken");
  EXPECT_EQ(view.items.back().taken_key, "Check_Level_Area1_fish1_IsTaken");
}

}  // namespace
}  // namespace levelgen
