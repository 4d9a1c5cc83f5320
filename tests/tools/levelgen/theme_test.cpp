// Themes that cannot make a level are refused with the field and the reason.

#include "tools/levelgen/theme.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "tools/levelgen/generator.hpp"
#include "tools/levelgen/level_document.hpp"

namespace levelgen {
namespace {

using nlohmann::json;

// A valid theme for the cases to spoil. Area 0 has 3 + 2 = 5 items and area 1 has 2, so the
// thresholds 4 and 6 each leave one item to spare.
json small_theme() {
  return json::parse(R"({
    "level": "Test_Level", "displayName": "Test", "picture": "emoji_teddy", "seed": 5,
    "width": 40, "areaHeights": [46, 20], "thresholds": [4, 6],
    "items": [{"name": "teddy", "friendly": "Teddy Bear", "sprite": "emoji_teddy", "counts": [3, 1]},
              {"name": "cat", "friendly": "Kitty", "sprite": "emoji_cat", "counts": [2, 1]}],
    "decor": {"sprites": ["emoji_heart"], "density": 2},
    "backdrop": {"bands": [[1, 1, 1], [0, 0, 0]]}})");
}

// The reason is matched as a part of the message, so its wording may grow around that part but not
// lose it.
struct Malformed {
  const char* what;
  std::function<void(json&)> spoil;
  const char* reason;
};

TEST(Theme, MalformedThemesAreRefusedWithTheFieldAndTheReason) {
  const std::vector<Malformed> cases = {
      {"not an object", [](json& t) { t = json::array(); }, "theme: must be a JSON object"},
      {"no level name", [](json& t) { t.erase("level"); }, "level: is missing"},
      {"seed as text", [](json& t) { t["seed"] = "five"; }, "seed: must be a whole number"},
      {"unknown picture", [](json& t) { t["items"][1]["sprite"] = "emoji_nonesuch"; },
       "unknown picture 'emoji_nonesuch'"},
      {"one area", [](json& t) { t["areaHeights"] = {50}; }, "a level has 2 to 4 areas"},
      {"a challenge level with two areas", [](json& t) { t["challenge"] = true; }, "a challenge level has exactly one area"},
      {"five areas",
       [](json& t) {
         // The thresholds and counts still have two entries each, so they no longer fit either;
         // the number of areas must be what gets reported.
         t["areaHeights"] = {50, 20, 20, 20, 20};
       },
       "a level has 2 to 4 areas"},
      {"first area too short", [](json& t) { t["areaHeights"][0] = 30; }, "widest camera view"},
      {"too narrow", [](json& t) { t["width"] = 20; }, "narrower than the widest camera view"},
      {"counts per area", [](json& t) { t["items"][0]["counts"] = {3}; },
       "counts: must have one entry per area"},
      {"negative count",
       [](json& t) {
         t["items"][0]["counts"] = {3, -1};
       },
       "whole numbers >= 0"},
      {"kind twice", [](json& t) { t["items"][1]["name"] = "teddy"; }, "listed twice"},
      {"empty area",
       [](json& t) {
         // Both lists keep their two entries, so their length is right. With only 5 items left the
         // second threshold, 6, is out of reach too, yet the empty area must be what the message
         // names.
         t["items"][0]["counts"] = {3, 0};
         t["items"][1]["counts"] = {2, 0};
       },
       "area 1 has no items"},
      {"threshold above items",
       [](json& t) {
         // The first threshold is the faulty one: area 0 opens 5 items and 6 are asked for. The
         // second, 7, matches all the items.
         t["thresholds"] = {6, 7};
       },
       "only 5 items are open"},
      {"thresholds falling",
       [](json& t) {
         // 3 is well within the 7 items open, so only the order of the two is wrong.
         t["thresholds"] = {4, 3};
       },
       "must rise"},
      {"one frame", [](json& t) { t["items"][0]["frames"] = {"emoji_teddy"}; }, "2 to 4 pictures"},
      {"bad collider", [](json& t) { t["items"][0]["collider"] = "star"; }, "\"circle\" or \"box\""},
      {"inverted range",
       [](json& t) {
         t["itemScale"] = {2, 1};
       },
       "minimum above its maximum"},
      {"tutorial elsewhere",
       [](json& t) {
         // The outermost braces make a list of one entry, and the inner pairs make that entry an
         // object.
         t["tutorial"] = {{{"item", "dog"}, {"at", {0, 0}}}};
       },
       "not an item of the first area"},
      {"treasure outside area 0",
       [](json& t) {
         // Area 0 is 46 tall, yet 30 is refused while -10 is accepted in the treasure test below.
         // That fits offsets from the middle, which reach 23 either way.
         t["treasure"] = {{"at", {0, 30}}};
       },
       "inside area 0"},
      {"treasure without a spot", [](json& t) { t["treasure"] = json::object(); }, "treasure.at: is missing"},
      {"one band",
       [](json& t) {
         t["backdrop"]["bands"] = {{1, 1, 1}};
       },
       "at least two colours"},
      {"colour out of range",
       [](json& t) {
         t["backdrop"]["bands"][0] = {2, 0, 0};
       },
       "0..1"},
      {"decor wall", [](json& t) { t["decor"]["density"] = 500; }, "may not exceed 20"},
      {"zoom too wide",
       [](json& t) {
         // The narrow end, 11, is fine; the wide end, 30, is past the limit of 22.
         t["camera"] = {11, 30};
       },
       "may not exceed 22"},
  };
  for (const auto& c : cases) {
    json theme = small_theme();
    c.spoil(theme);
    try {
      parse_theme(theme, "themes/Test_Level.json");
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const ThemeError& e) {
      const std::string message = e.what();
      // rfind from position 0 can match only at the start, so the message must open with the name
      // handed to parse_theme. That tells whoever edits the themes which file to open.
      EXPECT_EQ(message.rfind("themes/Test_Level.json: ", 0), 0u) << c.what << ": " << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
    }
  }
}

TEST(Theme, ATreasureBoxIsAHolderWithAHiddenTappableChestAndLeavesTheItemsWhereTheyWere) {
  json theme = small_theme();
  // Generated before the treasure is added to the same JSON, so the two levels differ in that
  // field alone.
  const std::string plain = generate_level(parse_theme(theme, "themes/Test_Level.json"));
  theme["treasure"] = {{"at", {5, -10}}};
  const json level = json::parse(generate_level(parse_theme(theme, "themes/Test_Level.json")));
  const json* box = nullptr;
  // box points into level, which is const and outlives it, so the pointer stays valid to the end
  // of the test.
  for (const json& child : level["children"])
    if (child["name"] == "TreasureBox") box = &child;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ((*box)["components"][0]["type"], "TreasureBox_Pickable");
  // The holder names the chest by id, so this text and the chest's own id below must stay the
  // same.
  EXPECT_EQ((*box)["components"][0]["treasureboxObjToEnable"], "treasure_chest");
  const json& chest = (*box)["children"][0];
  EXPECT_EQ(chest["id"], "treasure_chest");
  // The chest starts inactive; the holder's component refers to it as the object to enable.
  EXPECT_FALSE(chest["active"].get<bool>());
  std::vector<std::string> types;
  for (const json& c : chest["components"]) types.push_back(c["type"]);
  EXPECT_EQ(types, (std::vector<std::string>{"SpriteRenderer", "BoxCollider2D", "TreasureBox_OnClick"}));
  // Removes the box from a copy, because level is const and box still points into it.
  json without = level;
  auto& children = without["children"];
  children.erase(std::remove_if(children.begin(), children.end(),
                                [](const json& c) { return c["name"] == "TreasureBox"; }),
                 children.end());
  // Compares the whole documents, so a box that shifted a single item or piece of decor would show
  // up here.
  EXPECT_EQ(without, json::parse(plain)) << "the box changes nothing else of the level";
}

// The seed is changed on the parsed theme, so nothing but the seed can explain the difference.
TEST(Theme, ALevelIsTheSameForTheSameSeedAndDiffersForAnother) {
  const Theme theme = parse_theme(small_theme(), "t");
  EXPECT_EQ(generate_level(theme), generate_level(theme));
  Theme reseeded = theme;
  reseeded.seed = 6;
  EXPECT_NE(generate_level(theme), generate_level(reseeded));
}

TEST(Theme, MoreItemsThanTheAreasCanHoldIsRefused) {
  json theme = small_theme();
  // Area 0 is 40 by 46, or 1840 square units, which leaves 9.2 for each of the 200 teddies before
  // the cats. At a scale of 4 to 5 they cannot all fit, and the generator must give up with an
  // error instead of searching forever or dropping items.
  theme["items"][0]["counts"] = {200, 1};
  theme["itemScale"] = {4, 5};
  try {
    generate_level(parse_theme(theme, "t"));
    ADD_FAILURE() << "accepted";
  } catch (const ThemeError& e) {
    EXPECT_NE(std::string(e.what()).find("no room left for another 'teddy'"), std::string::npos) << e.what();
  }
}

TEST(Theme, OneItemNameHasOneFriendlyNameAcrossLevels) {
  Theme first = parse_theme(small_theme(), "first");
  Theme second = first;
  second.level = "Other_Level";
  // Two levels that agree give one entry per item. The cat comes first because a JSON object keeps
  // its keys sorted, whatever the order in the themes.
  EXPECT_EQ(friendly_names({first, second}).dump(), R"({"cat":"Kitty","teddy":"Teddy Bear"})");
  // Only the later theme changes, so the message must blame it and quote the name that the earlier
  // one set.
  second.items[0].friendly = "Bear";
  try {
    friendly_names({first, second});
    ADD_FAILURE() << "accepted";
  } catch (const ThemeError& e) {
    EXPECT_STREQ(e.what(),
                 "Other_Level: item 'teddy' is called \"Bear\" here but \"Teddy Bear\" in Test_Level");
  }
}

// The letters of 'owl' also occur inside 'emoji_bowling', so a look-up that searches picture names
// for item names can match both items and settle on the wrong one.
TEST(Theme, AnItemWhosePictureTheInfoPopupWouldNameAfterAnotherItemIsRefused) {
  Theme theme = parse_theme(small_theme(), "t");
  theme.items[0].name = "bowling";
  // The sprite and the icon change together, so neither keeps pointing at the teddy picture.
  theme.items[0].sprite = theme.items[0].icon = "emoji_bowling";
  theme.items[1].name = "owl";
  theme.items[1].sprite = theme.items[1].icon = "emoji_owl";
  try {
    friendly_names({theme});
    ADD_FAILURE() << "accepted";
  } catch (const ThemeError& e) {
    EXPECT_STREQ(
        e.what(),
        "Test_Level: item 'bowling' shows the picture 'emoji_bowling', in which the name look-up finds 'owl' "
        "instead");
  }
}

}  // namespace
}  // namespace levelgen
