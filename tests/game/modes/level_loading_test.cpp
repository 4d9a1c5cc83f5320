// Level starters and the cached loading of level resources.
#include <gtest/gtest.h>

#include <fstream>

#include "game/modes/level_selection_script.hpp"
#include "game/modes/resource_loader.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace game_test {
namespace {

// Follows a level resource from the request to the level on screen or to the failure that sends
// the player home. Requests go through ResourceLoader, which shares its Pool between callers, and
// a first load answers only once the engine steps, so the tests step or run frames before they
// check. The tests of the level starter write their store keys before the scene loads and then
// look at the log, the game state and the objects left in the scene.
class LevelLoadingTest : public GameTest {};

TEST_F(LevelLoadingTest, ACachedPathIsAnsweredAtOnceAndOverlappingLoadsKeepOneAsset) {
  engine.create("Host");
  std::vector<LevelAssetPtr> answers;
  // No frame passes between these two requests, so the second one arrives while the first is still
  // loading.
  ResourceLoader::Load("levels/cutie_pie", [&](LevelAssetPtr a) { answers.push_back(a); });
  ResourceLoader::Load("levels/cutie_pie", [&](LevelAssetPtr a) { answers.push_back(a); });
  EXPECT_TRUE(answers.empty());  // never inside the call that asked
  engine.step(frame);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], answers[1]);
  EXPECT_EQ(ResourceLoader::Pool->size(), 1u);
  ResourceLoader::Load("levels/cutie_pie", [&](LevelAssetPtr a) { answers.push_back(a); });
  // No step comes before this check: a cached path answers inside the call itself, so callers must
  // cope with both timings.
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[2], answers[0]);
  EXPECT_EQ(ResourceLoader::GetResource("levels/cutie_pie"), answers[0]);
}

TEST_F(LevelLoadingTest, AMissingOrBrokenResourceGivesNoneAndIsLoadedAgainNextTime) {
  const auto folder = std::filesystem::temp_directory_path() / "findables_level_loading";
  std::filesystem::create_directories(folder / "levels");
  // The folder's name is fixed, so a file left by an earlier run would make the first load
  // succeed.
  std::filesystem::remove(folder / "levels/late.json");
  engine.service<engine::Resources>().set_root(folder);
  for (const char* path : {"levels/late", "../outside"}) {
    int calls = 0;
    // Starts non-null, so the null seen later can only have come from the callback.
    LevelAssetPtr got = std::make_shared<LevelAsset>();
    ResourceLoader::Load(path, [&](LevelAssetPtr a) {
      ++calls;
      got = a;
    });
    engine.step(frame);
    EXPECT_EQ(calls, 1) << path;
    EXPECT_EQ(got, nullptr) << path;
    // A failed path keeps its Pool entry, so an entry alone does not mean that an asset is there.
    EXPECT_TRUE(ResourceLoader::Pool->count(path)) << path;
    EXPECT_EQ(ResourceLoader::GetResource(path), nullptr) << path;
  }
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // load below asks for it.
  std::ofstream(folder / "levels/late.json") << R"({"name": "late"})";
  LevelAssetPtr got;
  ResourceLoader::Load("levels/late", [&](LevelAssetPtr a) { got = a; });
  engine.step(frame);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(ResourceLoader::GetResource("levels/late"), got);
  std::filesystem::remove_all(folder);
}

TEST_F(LevelLoadingTest, ALevelThatDoesNotParseLeavesThePlayerAtHome) {
  store().set_string("LevelOrderPrefs", default_order);
  store().set_int("TutorialPlayed", 1);
  load_game_play();
  set_mark();
  SimpleLevels_LevelManager::Instance->SetlevelByCountSimple(2);  // "blocky" is cut short
  EXPECT_TRUE(GameManager::instance->IsGamePlayState());
  run(0.2);
  EXPECT_TRUE(logged("Level resource levels/blocky is not a level document"));
  EXPECT_TRUE(GameManager::instance->IsMainMenuState());
  EXPECT_TRUE(bar().HomeUIPanels->active_self());
  EXPECT_FALSE(bar().loadingPanel->active_self());
  set_mark();
  SimpleLevels_LevelManager::Instance->SetlevelByCountSimple(3);  // "islands" has no file here
  run(0.2);
  EXPECT_TRUE(logged("Level resource levels/islands was not found"));
  EXPECT_TRUE(GameManager::instance->IsMainMenuState());
}

TEST_F(LevelLoadingTest, ASecondStartReplacesTheLevelOnScreen) {
  play_cutie_pie();
  engine::GameObject* first = engine.find_path("*/Level Parent");
  ASSERT_NE(first, nullptr);
  // The Ref turns false once its object is destroyed, which the raw pointer could not show.
  engine::Ref<engine::GameObject> old_parent(first);
  SimpleLevels_LevelManager::Instance->SetlevelByCountSimple(1);
  run(0.1);
  EXPECT_FALSE(old_parent);
  int parents = 0;
  engine.for_each_object([&](engine::GameObject& o) { parents += o.compare_tag("LevelParent") ? 1 : 0; });
  EXPECT_EQ(parents, 1);
  EXPECT_EQ(SimpleLevels_LevelManager::Instance->CurrentLevel->levelName, "cutie_pie");
}

TEST_F(LevelLoadingTest, TheConfiguredPositionOfALevelComesFromTheStoredOrder) {
  store().set_int("TutorialPlayed", 1);
  // The home screen's list fixes the order when the scene loads; a stored one is kept.
  store().set_string("LevelOrderPrefs", "blocky,cutie_pie,Plush_Pals");
  load_game_play();
  EXPECT_EQ(store().get_string("LevelOrderPrefs"), "blocky,cutie_pie,Plush_Pals");
  struct Case {
    int base_index, position;
  };
  // Base index 2 is "blocky", stored first, hence position 0; index 3 is a level the stored order
  // leaves out, and 99 and -1 name no level, so all three give -1.
  for (const Case c : {Case{2, 0}, Case{1, 1}, Case{0, 2}, Case{3, -1}, Case{99, -1}, Case{-1, -1}})
    EXPECT_EQ(LevelSelectionScript::LevelIndex(c.base_index), c.position) << c.base_index;
  auto& starter = *SimpleLevels_LevelManager::Instance;
  EXPECT_EQ(starter.base_index_of("blocky"), 2);
  // An unknown name falls back to 0, which is also a real level's index, while LevelIndex answers
  // -1 when nothing matches.
  EXPECT_EQ(starter.base_index_of("nowhere"), 0);
}

}  // namespace
}  // namespace game_test
