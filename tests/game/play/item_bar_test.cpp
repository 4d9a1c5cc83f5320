/*
 * Checks how the bar turns a list of world items into icons: grouping by name, counting stored
 * finds, marking completed kinds and giving icons back to the pool. Most tests populate the bar,
 * step past the settle time where a tick matters, then compare counts and strip order. Populating
 * again stands for a rebuild, which has to reuse pooled icons without carrying over their old
 * counts. The last test reads the level files themselves and holds them to the pool's default
 * size.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "game/core/game_manager.hpp"
#include "game/play/level_manager_trove.hpp"
#include "item_bar_fixture.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace bar_test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(ItemBarTest, OneIconPerNameCountsEveryItemAndTheStoredFinds) {
  // One stored find and two listed cups give 1/2.
  store().set_int(collected_key("cup"), 1);
  bar->PopulateHiddenObjectIcons(items({"cup", "cup", "lamp"}));

  ASSERT_EQ(bar->SV_IconList.size(), 2u);
  EXPECT_EQ(counts("cup"), "1/2");
  EXPECT_EQ(counts("lamp"), "0/1");
  EXPECT_EQ(strip_order(), (Strings{"cup", "lamp"}));
  EXPECT_TRUE(scroll->game_object().active_self());
  // A name shown for the first time gets its stored count written as 0.
  EXPECT_TRUE(store().has_key(collected_key("lamp")));
}

TEST_F(ItemBarTest, ACompletedKindGetsItsTickAndMovesToTheEndAfterItsCounterSettles) {
  store().set_int(collected_key("cup"), 1);
  bar->PopulateHiddenObjectIcons(items({"cup", "cup", "lamp"}));
  // Lets the icon settle from the rebuild first, so the tick checked later can only come from the
  // second find.
  run(SV_ObjectIcon::settle_seconds + 0.1);
  ASSERT_FALSE(icon("cup")->tickmark->active_self());

  store().set_int(collected_key("cup"), 2);
  // The icon takes its new count from the store, so the store has to be written first.
  icon("cup")->updateCollectedText();
  // Stops 0.2 s short of the settle time; the 0.3 s run below then ends 0.1 s past it.
  run(SV_ObjectIcon::settle_seconds - 0.2);
  EXPECT_FALSE(icon("cup")->tickmark->active_self());
  EXPECT_EQ(strip_order(), (Strings{"cup", "lamp"}));
  run(0.3);
  EXPECT_TRUE(icon("cup")->tickmark->active_self());
  EXPECT_EQ(strip_order(), (Strings{"lamp", "cup"}));
  EXPECT_EQ(counts("cup"), "2/2");
}

TEST_F(ItemBarTest, ARebuildWithMoreItemsOfAKindReopensItsIcon) {
  // Two of two are found, so the kind starts out complete and its icon carries a tick into the
  // rebuild.
  store().set_int(collected_key("cup"), 2);
  bar->PopulateHiddenObjectIcons(items({"cup", "cup", "lamp"}));
  run(SV_ObjectIcon::settle_seconds + 0.1);
  ASSERT_TRUE(icon("cup")->tickmark->active_self());

  // Four cups against two finds make 2/4, so the tick must go and the icon must return to its
  // place in list order.
  bar->PopulateHiddenObjectIcons(items({"cup", "cup", "lamp", "cup", "cup"}));
  run(SV_ObjectIcon::settle_seconds + 0.1);
  EXPECT_EQ(counts("cup"), "2/4");
  EXPECT_FALSE(icon("cup")->tickmark->active_self());
  // Icons come back from the pool, so a rebuild leaves no stale icon behind.
  EXPECT_EQ(strip_order(), (Strings{"cup", "lamp"}));
  // Every icon is either in the pool or in the strip: with a pool of 8 and two shown, 6 + 2.
  EXPECT_EQ(pool->PoolContainer->child_count() + content->game_object().child_count(),
            static_cast<std::size_t>(pool->amountOfPoolForHiddenObjects));
}

TEST_F(ItemBarTest, IconsBackInThePoolStandForNothing) {
  bar->PopulateHiddenObjectIcons(items({"cup", "lamp"}));
  // The pointer stays usable after the rebuild because icons are returned to the pool and not
  // destroyed.
  SV_ObjectIcon* lamp = icon("lamp");
  bar->PopulateHiddenObjectIcons(items({"cup"}));

  EXPECT_FALSE(lamp->game_object().active_self());
  EXPECT_EQ(lamp->TotalObjects, 0);
  EXPECT_EQ(lamp->game_object().name(), "HiddenObjectReturned");
  EXPECT_EQ(lamp->game_object().parent(), pool->PoolContainer.get());
}

TEST_F(ItemBarTest, SpecialLevelsKeepTheStripHiddenAndStoreNothing) {
  store().set_int("TutorialPlayed", 1);
  auto* gm = engine.create("GameManager")->add_component<GameManager>();
  gm->gamemode = GameMode::CH_Special;
  bar->PopulateHiddenObjectIcons(items({"cup", "lamp"}));

  EXPECT_FALSE(scroll->game_object().active_self());
  // A regular level would have written 0 under this key at first showing.
  EXPECT_FALSE(store().has_key(collected_key("cup")));
  // The icons are still handed out and listed; only the strip that holds them is hidden.
  EXPECT_EQ(bar->SV_IconList.size(), 2u);
}

// Word levels list their items by name in place of the picture; a regular level the other way round.
TEST_F(ItemBarTest, WordLevelsShowTheItemsNameWhereRegularLevelsShowItsPicture) {
  auto* controller = engine.create("LevelController")->add_component<LevelManagerTrove>();
  // Both modes run on one bar, so the second pass also shows that reused icons switch back from
  // word to picture.
  for (const bool word : {true, false}) {
    SCOPED_TRACE(word ? "word level" : "regular level");
    controller->isWordLevel = word;
    bar->PopulateHiddenObjectIcons(items({"hot_air_balloon", "cup"}));
    SV_ObjectIcon* balloon = icon("hot_air_balloon");
    ASSERT_NE(balloon, nullptr);
    // The text is filled in either mode, with underscores turned into spaces and each word
    // capitalised; only what is enabled differs.
    EXPECT_EQ(balloon->wordText->text, "Hot Air Balloon");
    EXPECT_EQ(icon("cup")->wordText->text, "Cup");
    EXPECT_EQ(balloon->wordText->enabled(), word);
    EXPECT_EQ(balloon->childImg->enabled(), !word);
  }
}

// An icon handed out while the strip is hidden is never shown, so hiding it on its return says
// nothing to it; it must still come back standing for nothing.
TEST_F(ItemBarTest, AnIconReturnedWithoutEverBeingShownStartsAtZeroNextTime) {
  auto* gm = engine.create("GameManager")->add_component<GameManager>();
  gm->gamemode = GameMode::CH_Special;
  bar->PopulateHiddenObjectIcons(items({"cup", "cup", "cup"}));
  SV_ObjectIcon* cup = icon("cup");
  ASSERT_EQ(cup->TotalObjects, 3);
  // An empty list sends every icon back and hands none out.
  bar->PopulateHiddenObjectIcons(items({}));
  EXPECT_EQ(cup->TotalObjects, 0);
  bar->PopulateHiddenObjectIcons(items({"lamp"}));
  EXPECT_EQ(icon("lamp"), cup);  // the same pool slot, handed out again
  EXPECT_EQ(icon("lamp")->TotalObjects, 1);
}

class SmallPoolTest : public ItemBarTest {
 protected:
  SmallPoolTest() : ItemBarTest(2) {}
};

// Cup and lamp take both icons, so key and vase find none. The later cup still counts towards its
// icon, giving 0/2, and the second key adds no second message.
TEST_F(SmallPoolTest, NamesBeyondThePoolAreLeftOutAndLoggedOnce) {
  bar->PopulateHiddenObjectIcons(items({"cup", "lamp", "key", "cup", "key", "vase"}));

  EXPECT_EQ(strip_order(), (Strings{"cup", "lamp"}));
  EXPECT_EQ(counts("cup"), "0/2");
  EXPECT_EQ(icon("key"), nullptr);
  EXPECT_TRUE(logged("no free icon for \"key\""));
  EXPECT_TRUE(logged("no free icon for \"vase\""));
  // Counted by hand because logged() only tells whether a line is there, not how often.
  std::size_t key_lines = 0;
  for (const auto& line : ring->since(0))
    if (line.text.find("\"key\"") != std::string::npos) ++key_lines;
  EXPECT_EQ(key_lines, 1u);
}

TEST_F(ItemBarTest, EffectPoolsHandOutIdleEffectsAndNothingWhenAllAreBusy) {
  pool->amountToPoolEach = 2;
  pool->deactivateObjectTimeInSeconds = 1;
  pool->SwordHitObj = engine::Prefab(
      [](engine::Engine& e, engine::GameObject* parent) { return e.create("SwordHit", parent); });
  // The sizes and the template are set before this frame runs, so the pool is used only after it
  // has seen them.
  run(frame);
  engine::GameObject* first = pool->GetSwordHitObject();
  engine::GameObject* second = pool->GetSwordHitObject();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(pool->GetSwordHitObject(), nullptr);
  EXPECT_EQ(pool->GetPoofObject(), nullptr);  // no template: an empty pool, never a throw

  // Both effects were taken at the same moment, so just over the 1 s limit they are idle again and
  // the search starts from the first.
  run(1.05);
  EXPECT_FALSE(first->active_self());
  EXPECT_EQ(pool->GetSwordHitObject(), first);
}

}  // namespace
}  // namespace bar_test

namespace bar_test {
namespace {

// Every shipped level's item names fit the bar's icon pool, so no level leaves a name out.
TEST(ShippedLevels, FitTheIconPool) {
  // A default-built pool gives the size that applies when nothing overrides it.
  const int pool = ObjectPool{}.amountOfPoolForHiddenObjects;
  const auto folder = game_test::source_dir() / "content/levels";
  int levels = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".json") continue;
    std::ifstream in(file.path());
    // Parsing without exceptions returns a discarded value for a broken file, so the assertion
    // below can name that file.
    const auto level = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(level.is_discarded()) << file.path();
    // A set, because the bar needs one icon per name however many items share it.
    std::set<std::string> names;
    for (const auto& area : level["children"])
      for (const auto& group : area.value("children", nlohmann::json::array()))
        if (group.value("name", "") == "Items")
          for (const auto& item : group["children"]) names.insert(item.value("name", ""));
    EXPECT_LE(static_cast<int>(names.size()), pool) << file.path().filename();
    // Without this, a file where the walk finds no items would pass the size check with 0 names.
    EXPECT_GT(names.size(), 0u) << file.path().filename();
    ++levels;
  }
  // Guards against a wrong or emptied folder, where the loop would check nothing and still pass.
  EXPECT_GE(levels, 7);
}

}  // namespace
}  // namespace bar_test
