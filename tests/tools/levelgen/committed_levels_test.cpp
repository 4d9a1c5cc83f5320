// The committed level files: made from their themes byte for byte, and fit to play.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content_paths.hpp"
#include "tools/levelgen/generator.hpp"
#include "tools/levelgen/hiding_checks.hpp"
#include "tools/levelgen/level_checks.hpp"
#include "tools/levelgen/level_document.hpp"
#include "tools/levelgen/level_view.hpp"

namespace levelgen {
namespace {

using testing::content_dir;
using testing::read_file;
using testing::read_json;

// Every level the catalogue ships, regular and word levels alike.
const std::vector<std::string>& shipped_levels() {
  // Filled once, on the first call, so the catalogue is read a single time here and the returned
  // reference stays valid for later callers.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> found;
    const auto catalogue = read_json(content_dir() / "level_catalogue.json");
    for (const auto& entry : catalogue["levels"])
      found.push_back(entry["name"].get<std::string>());
    return found;
  }();
  return names;
}

// An entry without a kind falls back to an empty string and so counts as a regular level.
const std::set<std::string>& challenge_levels() {
  static const std::set<std::string> names = [] {
    std::set<std::string> found;
    const auto catalogue = read_json(content_dir() / "level_catalogue.json");
    for (const auto& entry : catalogue["levels"])
      if (entry.value("kind", "") == "Challenge") found.insert(entry["name"].get<std::string>());
    return found;
  }();
  return names;
}

// Shares one parsed copy of each shipped level among the tests of this suite. The views are read
// once before the first of them and handed out as const, so no test can disturb another.
class CommittedLevels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const auto& name : shipped_levels())
      views_[name] = read_level(read_json(content_dir() / "levels" / (name + ".json")));
  }
  // at() throws for a name the catalogue does not list, so a level named in a test below must also
  // be shipped.
  static const LevelView& level(const std::string& name) { return views_.at(name); }
  static std::map<std::string, LevelView> views_;
};
std::map<std::string, LevelView> CommittedLevels::views_;

TEST(CommittedContent, EveryThemeRegeneratesItsCommittedLevelExactly) {
  const auto files = theme_files(content_dir());
  // Compares counts only: a theme without a catalogue entry, or an entry without a theme, shows up
  // here as a difference in number.
  ASSERT_EQ(files.size(), shipped_levels().size());
  std::vector<Theme> themes;
  for (const auto& file : files) {
    themes.push_back(load_theme(file));
    const auto committed = content_dir() / "levels" / (themes.back().level + ".json");
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole level files; the
    // message names the stale one instead.
    EXPECT_TRUE(generate_level(themes.back()) == read_file(committed))
        << committed << " is stale: run levelgen after editing its theme";
  }
  // The name table draws on all the themes together, which is why they are collected in the loop
  // above.
  EXPECT_TRUE(document_text(friendly_names(themes)) ==
              read_file(content_dir() / "items" / "friendly_names.json"))
      << "friendly_names.json is stale: run levelgen";
}

TEST_F(CommittedLevels, EveryLevelPassesTheLevelChecks) {
  for (const auto& name : shipped_levels()) {
    const auto problems = check_level(level(name));
    EXPECT_TRUE(problems.empty()) << name << ": " << (problems.empty() ? "" : problems.front());
  }
}

TEST_F(CommittedLevels, NoItemStandsInPlainSight) {
  for (const auto& name : shipped_levels()) {
    const auto problems = check_hiding(level(name));
    EXPECT_TRUE(problems.empty()) << name << ": " << problems.size() << " items, first "
                                  << (problems.empty() ? "" : problems.front());
  }
}

TEST_F(CommittedLevels, EveryLevelIsATallSceneOfFiftyToSeventyByEightyToAHundredAndTwentyUnits) {
  for (const auto& name : shipped_levels()) {
    // Grows one box around all areas of a level, starting from limits far outside any scene. Areas
    // at y 0 with height 46 and at y 46 with height 40 would give 86, inside the 80 to 120
    // allowed.
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    for (const auto& a : level(name).areas) {
      // Stops the test before an absent boundary is read in the lines below.
      ASSERT_TRUE(a.boundary) << a.name;
      left = std::min(left, a.boundary->x);
      right = std::max(right, a.boundary->x + a.boundary->w);
      bottom = std::min(bottom, a.boundary->y);
      top = std::max(top, a.boundary->y + a.boundary->h);
    }
    EXPECT_GE(right - left, 50) << name;
    EXPECT_LE(right - left, 70) << name;
    EXPECT_GE(top - bottom, 80) << name;
    EXPECT_LE(top - bottom, 120) << name;
  }
}

TEST_F(CommittedLevels, AreaNamesAreUniqueAcrossLevelsSoStoredKeysNeverCollide) {
  // Both sets live outside the loop, so a name repeated in another level is caught as well as one
  // repeated within its own.
  std::set<std::string> areas, keys;
  for (const auto& name : shipped_levels()) {
    const LevelView& l = level(name);
    // A challenge level ends at its one area's threshold; the others open area after area.
    if (challenge_levels().count(name)) {
      EXPECT_EQ(l.areas.size(), 1u) << name;
    } else {
      EXPECT_GE(l.areas.size(), 2u) << name;
      EXPECT_LE(l.areas.size(), 4u) << name;
    }
    // insert() reports false in second when the value was already there, which makes the duplicate
    // itself the failure message.
    for (const auto& a : l.areas) EXPECT_TRUE(areas.insert(a.name).second) << a.name;
    for (const auto& item : l.items) EXPECT_TRUE(keys.insert(item.taken_key).second) << item.taken_key;
  }
}

TEST_F(CommittedLevels, TheTutorialLevelHoldsSeventyItemsAndTwoTaggedTutorialItems) {
  const LevelView& l = level("Plush_Pals");
  EXPECT_GE(l.items.size(), 70u);
  std::size_t in_first_area = 0;
  std::vector<const ItemView*> tagged;
  for (const auto& item : l.items) {
    if (item.area == 0) ++in_first_area;
    // Keeps pointers into the level's own item list, so an item's index can be worked out from its
    // address further down.
    if (item.tag == "HidddenObject") tagged.push_back(&item);
  }
  // The game raises the first two thresholds to 50 and 70 at level start.
  EXPECT_GE(in_first_area, 50u);
  // Must stop the test on a wrong count, because the second entry is indexed below.
  ASSERT_EQ(tagged.size(), 2u);
  for (const ItemView* item : tagged) {
    EXPECT_EQ(item->area, 0);
    // Subtracting the start of the list turns the pointer back into an index: the fourth item
    // gives 3. A share of 1.0 means nothing drawn covers the item at all.
    EXPECT_DOUBLE_EQ(visible_share(l, static_cast<std::size_t>(item - l.items.data())), 1.0) << item->id;
  }
  // The second step flies the camera to the second tutorial item.
  const auto& pos = l.component(l.root, "AreaHolder")->at("secondTutorailPos");
  // Tagged items keep the order of the item list, so index 1 is the second one. Its sprite index
  // leads to the world position, which the stored camera target must match to within 0.01.
  const Point second = l.sprites[tagged[1]->sprite].world.position;
  EXPECT_NEAR(pos[0].get<double>(), second.x, 0.01);
  EXPECT_NEAR(pos[1].get<double>(), second.y, 0.01);
  // In the other levels the tag has to be exactly "Untagged"; an empty tag would fail too.
  for (const auto& name : shipped_levels()) {
    if (name == "Plush_Pals") continue;
    for (const auto& item : level(name).items) EXPECT_EQ(item.tag, "Untagged") << name << " " << item.id;
  }
}

TEST_F(CommittedLevels, LevelFlagsMatchTheirThemes) {
  // at() throws when the field is absent, so a missing flag fails the test rather than passing for
  // false.
  const auto flag = [&](const std::string& name, const char* field) {
    return level(name).component(level(name).root, "AreaHolder")->at(field).get<bool>();
  };
  EXPECT_TRUE(flag("beach", "isRelaxingLevel"));
  EXPECT_TRUE(flag("blocky", "isSeprateItemIcons"));
  EXPECT_FALSE(flag("Plush_Pals", "isRelaxingLevel"));
  EXPECT_TRUE(level("sp_farm_morning").component(level("sp_farm_morning").root, "AreaHolder")
                  ->at("areaProps").at("isPopable").get<bool>());

  const LevelView& islands = level("islands");
  // The list holds item ids, not sprites: each id is turned into an index through items_by_id, and
  // the item then gives its frames and its sprite.
  const auto& animated = islands.component(islands.root, "AreaHolder")->at("spriteRendererDataList");
  EXPECT_FALSE(animated.empty());
  for (const auto& id : animated) {
    const ItemView& item = islands.items[islands.items_by_id.at(id.get<std::string>())];
    EXPECT_GE(item.frames.size(), 2u);
    EXPECT_LE(item.frames.size(), 4u);
    EXPECT_EQ(islands.sprites[item.sprite].sprite, item.frames.front())
        << "an animated item starts on its first frame";
  }
}

TEST_F(CommittedLevels, EveryItemNameHasAFriendlyName) {
  const auto names = read_json(content_dir() / "items" / "friendly_names.json");
  for (const auto& level_name : shipped_levels())
    for (const auto& item : level(level_name).items) {
      // Has to be an ASSERT: names is const, and reading a missing key from a const JSON object
      // with [] is undefined.
      ASSERT_TRUE(names.contains(item.name)) << item.name;
      EXPECT_FALSE(names[item.name].get<std::string>().empty());
    }
  EXPECT_EQ(names["teddy"], "Teddy Bear");
}

TEST_F(CommittedLevels, TheInfoPopupFindsEachItemsFriendlyNameFromItsPicture) {
  // The popup looks the picture's name up: the last item name, in the table's order, found
  // anywhere in it wins. So "custard" would show as a star, and a bowling pin as an owl.
  const auto names = read_json(content_dir() / "items" / "friendly_names.json");
  // Goes through the whole table without stopping at a match, so a later name replaces an earlier
  // one. With bow listed before bowl, a picture called emoji_bowl matches both and gives bowl. No
  // match gives an empty string, which fails the comparison below.
  const auto look_up = [&](const std::string& picture) {
    std::string found;
    for (const auto& [name, friendly] : names.items())
      if (picture.find(name) != std::string::npos) found = name;
    return found;
  };
  for (const auto& level_name : shipped_levels()) {
    const LevelView& l = level(level_name);
    for (const auto& item : l.items) {
      // Starts from a copy of the animation frames and adds the sprite in the scene and the icon,
      // so each picture the item can appear as must lead back to its name.
      std::vector<std::string> pictures = item.frames;
      pictures.push_back(l.sprites[item.sprite].sprite);
      pictures.push_back(item.icon);
      for (const auto& picture : pictures)
        EXPECT_EQ(look_up(picture), item.name) << level_name << " " << picture;
    }
  }
}

TEST_F(CommittedLevels, ItemsHideAmongDecorDrawnOverThem) {
  // Every level lays some decor over part of its items, yet no item is hidden beyond finding.
  for (const auto& name : shipped_levels()) {
    const LevelView& l = level(name);
    std::size_t partly_hidden = 0;
    for (std::size_t i = 0; i < l.items.size(); ++i) {
      const double shown = visible_share(l, i);
      // Any cover at all counts towards the third, while the check below sets the least that must
      // stay visible.
      if (shown < 1.0) ++partly_hidden;
      EXPECT_GE(shown, min_visible_share_checked) << name << " " << l.items[i].id;
    }
    // Multiplying avoids the rounding of an integer division: of 10 items 4 must be partly hidden,
    // since 3 * 3 = 9 falls short, whereas 10 / 3 would let 3 pass.
    EXPECT_GE(partly_hidden * 3, l.items.size())
        << name << ": at least a third of the items should be partly hidden";
  }
}

}  // namespace
}  // namespace levelgen
