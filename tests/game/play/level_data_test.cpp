// Level files whose area thresholds make no sense are refused: the player stays at home and the
// log names the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/game/support/game_fixture.hpp"

namespace game_test {
namespace {

class LevelDataTest : public GameTest {
 protected:
  // The fixture's "cutie_pie" with its thresholds replaced, in a content folder of its own.
  void use_thresholds(const std::string& list) {
    std::ifstream in(fixture_content() / "levels/cutie_pie.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string level = text.str();
    const auto at = level.find("\"AreaObjNum\"");
    ASSERT_NE(at, std::string::npos);
    level.replace(at, level.find(']', at) + 1 - at, "\"AreaObjNum\": [" + list + "]");
    std::filesystem::create_directories(folder / "levels");
    std::ofstream(folder / "levels/cutie_pie.json") << level;
    engine.service<engine::Resources>().set_root(folder);
    ResourceLoader::Pool.get().clear();
  }
  ~LevelDataTest() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / "findables_level_data";
};

TEST_F(LevelDataTest, ThresholdsThatAreNotWholeCountsFromOneSendThePlayerHome) {
  store().set_string("LevelOrderPrefs", default_order);
  store().set_int("TutorialPlayed", 1);
  load_game_play();
  for (const char* bad : {"2, -5, 6", "0, 4, 6", "2, 4, 1e20", "2, 4.5, 6", "2, \"4\", 6", "2, null, 6"}) {
    use_thresholds(bad);
    set_mark();
    SimpleLevels_LevelManager::Instance->SetlevelByCountSimple(1);
    run(0.2);
    EXPECT_TRUE(logged("Level levels/cutie_pie: AreaHolder on")) << bad;
    EXPECT_TRUE(logged("is not a whole number from 1 to 100000")) << bad;
    EXPECT_TRUE(logged("Level resource levels/cutie_pie has no LevelInfo and AreaHolder")) << bad;
    EXPECT_TRUE(GameManager::instance->IsMainMenuState()) << bad;
    EXPECT_TRUE(bar().HomeUIPanels->active_self()) << bad;
  }
  // At the edge: a whole number written with a point is still a count.
  use_thresholds("1, 4.0, 6");
  SimpleLevels_LevelManager::Instance->SetlevelByCountSimple(1);
  run(0.2);
  EXPECT_TRUE(GameManager::instance->IsGamePlayState());
  EXPECT_EQ(holder().areaProps.AreaObjNum, (std::vector<int>{1, 4, 6}));
}

}  // namespace
}  // namespace game_test
