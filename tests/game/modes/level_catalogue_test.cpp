// The one list of levels, read from the content folder.
#include "game/modes/level_catalogue.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"
#include "game/modes/level_order.hpp"
#include "game/modes/level_record_reader.hpp"
#include "game/services/set_firebase_defaults.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace {

namespace fs = std::filesystem;

// Writes small content folders to a temporary place, lets the level catalogue read them, and
// compares the resulting levels and error lines with what was written. One test points the
// resources at the shipped content instead, and the record reader is also tested on plain strings
// without an engine. The content has to be in place before a test first calls catalogue(), since
// it describes the folder set at that time. The ring keeps the log lines, and errors() filters
// them, so a test can check both the number and the order of complaints.
class LevelCatalogueTest : public ::testing::Test {
 protected:
  LevelCatalogueTest() { engine::log::add_sink(ring); }
  // The body runs before the members are destroyed, so the sink is detached and the folder deleted
  // while the engine still exists.
  ~LevelCatalogueTest() override {
    engine::log::remove_sink(ring);
    fs::remove_all(folder);
  }

  // A content folder holding `catalogue` (none when empty) and the given level files.
  void write_content(const std::string& catalogue,
                     const std::vector<std::pair<std::string, std::string>>& files) {
    // Starting from an empty folder keeps files of an earlier call in the same test from being
    // found again. The root is set last, when the files are already written.
    fs::remove_all(folder);
    fs::create_directories(folder / "levels");
    if (!catalogue.empty()) std::ofstream(folder / "level_catalogue.json") << catalogue;
    for (const auto& [name, text] : files) std::ofstream(folder / "levels" / (name + ".json")) << text;
    engine.service<engine::Resources>().set_root(folder);
  }
  const LevelCatalogue& catalogue() { return engine.service<LevelCatalogue>(); }
  // Reads from the start of the ring, so a test that loads more than one catalogue has to clear
  // the ring in between.
  std::vector<std::string> errors() const {
    std::vector<std::string> texts;
    for (const auto& line : ring->since(0))
      if (line.level == engine::log::Level::Error) texts.push_back(line.text);
    return texts;
  }
  static std::string record(const std::string& name, const std::string& shown, const std::string& picture) {
    // The arguments are pasted into the JSON without escaping, so they must not contain quotes or
    // backslashes.
    return R"({"name": ")" + name + R"(", "components": [{"type": "LevelInfo", "levelName": ")" + name +
           R"(", "displayName": ")" + shown + R"(", "picture": ")" + picture + R"("}], "children": []})";
  }

  // One folder per test: ctest runs the tests of this suite side by side.
  const fs::path folder = fs::temp_directory_path() / ("findables_level_catalogue_" + std::string(
      ::testing::UnitTest::GetInstance()->current_test_info()->name()));
  // Declared before the engine and therefore destroyed after it.
  std::shared_ptr<engine::log::RingSink> ring = std::make_shared<engine::log::RingSink>();
  engine::Engine engine;
};

TEST_F(LevelCatalogueTest, TheShippedLevelsAreTheBuiltInOrderEachWithItsOwnNameAndPicture) {
  engine.service<engine::Resources>().set_root(game_test::source_dir() / "content");
  const auto regular = catalogue().of_kind(LevelKind::Regular);
  std::vector<std::string> names;
  for (const auto& level : regular) {
    names.push_back(level.name);
    EXPECT_EQ(level.path, "levels/" + level.name);
    EXPECT_NE(level.displayName, level.name) << "a shipped level has a name to show";
    // A search that may only match at position 0 tests for a prefix, so a name with emoji_ further
    // inside would not pass.
    EXPECT_EQ(level.picture.rfind("emoji_", 0), 0u) << level.name;
    EXPECT_NE(level.cardTint, engine::Color::white()) << level.name;
  }
  // The names must match the built-in order in both content and sequence. A level added to the
  // shipped catalogue has to be added to the default LevelOrder too, or this fails.
  EXPECT_EQ(names, split_level_order(TuningValues().LevelOrder));
  EXPECT_EQ(catalogue().of_kind(LevelKind::Regular)[2].displayName, "Blocky Toys");
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(LevelCatalogueTest, KindsKeepTheirOrderAndABadLevelFileKeepsItsPlaceUnderItsName) {
  // Seven entries give five levels. The unknown kind and the nameless entry are dropped, while
  // gone and torn stay although their files cannot be read. The last entry has no kind and counts
  // as Regular.
  write_content(R"({"levels": [
      {"name": "meadow", "kind": "Regular", "cardTint": [255, 0, 0]},
      {"name": "letters", "kind": "Word"},
      {"name": "gone", "kind": "Regular"},
      {"name": "torn", "kind": "Challenge", "mode": "Hard"},
      {"name": "odd", "kind": "Bonus"},
      {"kind": "Regular"},
      {"name": "dunes"}]})",
                {{"meadow", record("meadow", "Green Meadow", "emoji_flower")},
                 {"letters", record("letters", "Letter Soup", "emoji_abc")},
                 {"torn", R"({"name": "torn", "components": [{"type": "Level)"},
                 {"dunes", record("dunes", "Dunes", "emoji_cactus")}});
  struct Expected {
    std::string name;
    LevelKind kind;
    std::string shown, picture;
  };
  const std::vector<Expected> expected{{"meadow", LevelKind::Regular, "Green Meadow", "emoji_flower"},
                                       {"letters", LevelKind::Word, "Letter Soup", "emoji_abc"},
                                       {"gone", LevelKind::Regular, "gone", ""},
                                       {"torn", LevelKind::Challenge, "torn", ""},
                                       {"dunes", LevelKind::Regular, "Dunes", "emoji_cactus"}};
  const auto& levels = catalogue().levels();
  ASSERT_EQ(levels.size(), expected.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(levels[i].name, expected[i].name);
    EXPECT_EQ(levels[i].kind, expected[i].kind);
    EXPECT_EQ(levels[i].displayName, expected[i].shown);
    EXPECT_EQ(levels[i].picture, expected[i].picture);
  }
  // Three channel values from 0 to 255 set the tint, and an entry without cardTint is white.
  EXPECT_EQ(levels[0].cardTint, engine::Color::rgba8(255, 0, 0));
  EXPECT_EQ(levels[1].cardTint, engine::Color::white());

  const auto regular = catalogue().paths(LevelKind::Regular);
  // The challenge level and the word level are left out, and gone still takes position 1. A
  // missing file therefore does not shift the levels behind it.
  ASSERT_EQ(regular.size(), 3u);
  EXPECT_EQ(regular[1].levelName, "gone");
  EXPECT_EQ(regular[2].levelPath, "levels/dunes");
  // One line each: the missing file, the broken file, the unknown kind and the nameless entry.
  const auto lines = errors();
  // The order shows two passes. The complaints about catalogue entries come first, although gone
  // stands before odd in the list, and those about level files follow.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("unknown kind \"Bonus\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("without a name"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("levels/gone"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find("levels/torn"), std::string::npos) << lines[3];
}

TEST_F(LevelCatalogueTest, AMissingOrUnreadableCatalogueLeavesTheRegularLevelsOfTheBuiltInOrder) {
  // The three texts stand for no file at all, JSON that breaks off, and valid JSON whose levels
  // value is an object where a list is needed.
  for (const std::string& catalogue_text :
       {std::string(), std::string(R"({"levels": [)"), std::string(R"({"levels": {"name": "x"}})")}) {
    SCOPED_TRACE(catalogue_text);
    // Without clearing, lines[0] below would still be the complaint about the previous text.
    ring->clear();
    write_content(catalogue_text, {});
    // A new catalogue is installed for each text, so that the result of the previous one is not
    // reused.
    const auto& levels = engine.install_service(std::make_shared<LevelCatalogue>(engine)).levels();
    std::vector<std::string> names;
    for (const auto& level : levels) {
      names.push_back(level.name);
      EXPECT_EQ(level.kind, LevelKind::Regular);
      EXPECT_EQ(level.displayName, level.name);
    }
    EXPECT_EQ(names, split_level_order(TuningValues().LevelOrder));
    const auto lines = errors();
    // Only the first line is checked, which leaves room for further complaints, since no level
    // file exists here either.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("level_catalogue.json is missing or unreadable"), std::string::npos) << lines[0];
  }
}

TEST(LevelRecordReader, FindsTheRecordWhereverItsTypeSitsAndGivesUpOnWhatIsNotALevel) {
  struct Case {
    std::string text;
    bool found;
    std::string shown;
  };
  // The record sits inside 100 nested arrays. Its text is well formed, yet the reader is expected
  // to give up at such a depth and report no level.
  const std::string deep = std::string(100, '[') + R"({"type": "LevelInfo"})" + std::string(100, ']');
  // The first case has its type last and no displayName, so the levelName "a" is shown. The second
  // breaks off after the record and still counts, because the record was complete before the text
  // ended. A component of another type is not taken for a level.
  for (const Case& c : {
           Case{R"({"components": [{"picture": "p", "levelName": "a", "type": "LevelInfo"}]})", true, "a"},
           Case{R"({"components": [{"type": "LevelInfo", "displayName": "Shown"}], "rest": [)", true,
                "Shown"},
           Case{R"({"components": [{"type": "AreaHolder"}]})", false, ""},
           Case{"not json", false, ""},
           Case{deep, false, ""},
       }) {
    SCOPED_TRACE(c.text.substr(0, 60));
    const auto record = read_level_record(c.text);
    // An assertion, because the optional is read right after it. The failing cases end here with
    // no record to look into.
    ASSERT_EQ(record.has_value(), c.found);
    if (record) {
      EXPECT_EQ(record->displayName, c.shown);
    }
  }
  EXPECT_FALSE(read_level_record(std::nullopt));
}

}  // namespace

namespace game_test {
namespace {

TEST_F(LevelCatalogueTest, ChallengeLevelsNameTheirModeAndASpecialOneItsCountdown) {
  // Levels a, d and e are special and b is hard, while c has no mode and lands in neither list.
  // The countdowns cover a valid number, a negative one and a text.
  write_content(R"({"levels": [
      {"name": "a", "kind": "Challenge", "mode": "Special", "totalTime": 75, "description": "Quick!"},
      {"name": "b", "kind": "Challenge", "mode": "Hard"},
      {"name": "c", "kind": "Challenge"},
      {"name": "d", "kind": "Challenge", "mode": "Special", "totalTime": -4},
      {"name": "e", "kind": "Challenge", "mode": "Special", "totalTime": "soon"}]})",
                {{"a", record("a", "A", "emoji_a")}, {"b", record("b", "B", "emoji_b")},
                 {"c", record("c", "C", "emoji_c")}, {"d", record("d", "D", "emoji_d")},
                 {"e", record("e", "E", "emoji_e")}});
  const auto special = catalogue().challenges("Special");
  ASSERT_EQ(special.size(), 3u);
  EXPECT_EQ(special[0].totalTime, 75);
  EXPECT_EQ(special[0].description, "Quick!");
  // A countdown that is no number of seconds gets a minute, said once per level.
  EXPECT_EQ(special[1].totalTime, 60);
  // Both -4 and "soon" are replaced by 60, and the level itself stays in the list.
  EXPECT_EQ(special[2].totalTime, 60);
  const auto hard = catalogue().challenges("Hard");
  ASSERT_EQ(hard.size(), 1u);
  // A hard level needs no countdown. Its missing totalTime reads as 0 and adds no error line.
  EXPECT_EQ(hard[0].totalTime, 0);
  const auto lines = errors();
  // One line each for c, d and e. The texts of the first two are checked, and the one for e is
  // covered by the count.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("c names no mode"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("special level d needs a totalTime"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace game_test
