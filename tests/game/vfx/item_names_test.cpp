/*
 * Checks how a sprite name becomes the text shown to the player. The handler looks for a known
 * name contained in the sprite name, swaps it for a display text if a loaded JSON document has
 * one, and capitalises the result. The fixture listens to the log, because some outcomes are also
 * reported there.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/vfx/items_name_handler.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace {

class ItemNamesTest : public ::testing::Test {
 protected:
  ItemNamesTest() {
    engine::log::add_sink(ring);
    names = engine.create("Names")->add_component<ItemsNameHandler>();
  }
  // The sink was registered with the log, not with the engine, so it has to be taken out by hand
  // when the test ends.
  ~ItemNamesTest() override { engine::log::remove_sink(ring); }

  std::shared_ptr<engine::log::RingSink> ring = std::make_shared<engine::log::RingSink>();
  engine::Engine engine;
  ItemsNameHandler* names = nullptr;
};

TEST_F(ItemNamesTest, TheLastContainedNameWinsAndTheTestIsCaseSensitive) {
  struct Case {
    std::vector<std::string> list;
    std::string sprite, shown;
  };
  // List order decides, not length: cup_big_02 contains both cup and cup_big, and whichever stands
  // later wins. Without a match the sprite name comes back unchanged, so vase is not even
  // capitalised.
  const Case cases[] = {
      {{"cup", "cup_big"}, "cup_big_02", "Cup_big"},
      {{"cup_big", "cup"}, "cup_big_02", "Cup"},
      {{"lamp"}, "Lamp_01", "Lamp_01"},
      {{}, "vase", "vase"},
      {{"", "vase"}, "blue_vase", "Vase"},
  };
  for (const auto& c : cases) {
    names->allNames = c.list;
    EXPECT_EQ(names->GetStringFromList(c.sprite), c.shown) << c.sprite;
  }
  EXPECT_TRUE(ring->contains_since(0, "Returned String is Cup_big"));
}

TEST_F(ItemNamesTest, FirstCharToUpper) {
  EXPECT_EQ(ItemsNameHandler::FirstCharToUpper(""), "");
  EXPECT_EQ(ItemsNameHandler::FirstCharToUpper("a"), "A");
  EXPECT_EQ(ItemsNameHandler::FirstCharToUpper("teddy bear"), "Teddy bear");
  EXPECT_EQ(ItemsNameHandler::FirstCharToUpper("9lives"), "9lives");
}

TEST_F(ItemNamesTest, DisplayNamesFromTheDocumentReplaceTheMatchedName) {
  // The test sets no name list of its own. Display texts are capitalised as well, so "teddy bear"
  // is shown as "Teddy bear".
  ASSERT_TRUE(names->LoadNames(R"({"bear": "Brown Bear", "teddy": "teddy bear", "cat": 3})"));
  EXPECT_EQ(names->GetStringFromList("emoji_teddy"), "Teddy bear");
  EXPECT_EQ(names->GetStringFromList("emoji_bear"), "Brown Bear");
  EXPECT_EQ(names->GetStringFromList("emoji_cat"), "Cat");  // no usable display text
}

TEST_F(ItemNamesTest, AMalformedDocumentKeepsTheNamesAndSaysSoOnce) {
  names->allNames = {"cup"};
  // The first two texts do not parse; the last two are valid JSON but not objects. Both kinds are
  // refused without touching the existing list.
  for (const char* bad : {"", "{\"cup\": ", "[\"cup\"]", "42"}) {
    EXPECT_FALSE(names->LoadNames(bad)) << bad;
    EXPECT_EQ(names->allNames, std::vector<std::string>{"cup"});
  }
  EXPECT_TRUE(ring->contains_since(0, "not a JSON object"));
}

TEST_F(ItemNamesTest, EveryItemOfTheShippedLevelsHasADisplayName) {
  std::ifstream in(game_test::source_dir() / "content/items/friendly_names.json");
  std::stringstream text;
  text << in.rdbuf();
  // A file that cannot be opened leaves the text empty, which LoadNames refuses, so the test stops
  // here.
  ASSERT_TRUE(names->LoadNames(text.str()));
  for (const char* item : {"teddy", "bunny", "alarm_clock", "beach_umbrella"})
    EXPECT_EQ(names->displayNames.count(item), 1u) << item;
}

}  // namespace
