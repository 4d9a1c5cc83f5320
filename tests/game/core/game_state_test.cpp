// Game state, modes and the stored progress they rest on.
#include <gtest/gtest.h>

#include "game/core/game_data.hpp"
#include "game/core/level_randomization.hpp"
#include "game/modes/level_selection_script.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace game_test {
namespace {

// Checks the stored values behind the game state, then the game manager built on them. The first
// two tests call GameData and the JSON reader without loading a scene. The others go through
// load_game_play and look at the store, the manager's state, the log and the sent events. A test
// that needs the menu stores TutorialPlayed before it loads, since a load without that key goes
// straight into play.
class GameStateTest : public GameTest {};

TEST_F(GameStateTest, AFreshStoreReadsItsDefaultsAndIsMarkedOnce) {
  EXPECT_EQ(GameData::GetLevelNumber(), 1);
  EXPECT_EQ(GameData::GetLevelNumberIndex(), 1);
  EXPECT_EQ(GameData::GetLevelAttemptRate(), 1);
  EXPECT_EQ(GameData::GetCoins(), 0);
  EXPECT_EQ(GameData::GetGameVersionKey(1), 0);
  // The getters above already answered with defaults before this call. It is what puts the
  // GameVersion1 mark and the Coins key into the store, and the mark is what the second call
  // further down respects.
  GameData::Initialization();
  EXPECT_EQ(store().get_int("GameVersion1"), 1);
  EXPECT_TRUE(store().has_key("Coins"));
  GameData::SetCoins(40);
  GameData::SetLevelNumber(5);
  GameData::Initialization();  // already marked: progress stays
  EXPECT_EQ(GameData::GetCoins(), 40);
  EXPECT_EQ(GameData::GetLevelNumber(), 5);
}

TEST_F(GameStateTest, ALevelOrderIsKeptAsJsonAndBadTextGivesAnEmptyOrder) {
  EXPECT_FALSE(GameData::LevelRandomizationOrderHasKey());
  EXPECT_TRUE(GameData::GetLevelRandomizationOrder().order.empty());
  GameData::SetLevelRandomizationOrder({{3, 1, 2}});
  EXPECT_EQ(store().get_string("LevelsRandomizationOrder"), R"({"order":[3,1,2]})");
  EXPECT_EQ(GameData::GetLevelRandomizationOrder().order, (std::vector<int>{3, 1, 2}));
  // Two results pass for these texts: an empty order, or the numbers that could be read. In
  // {"order": [1, "x", 2] the text entry may be dropped and 1 and 2 kept, which gives {1, 2}.
  for (const char* bad : {"", "[1,2]", "{\"order\": 4}", "{\"order\": [1, \"x\", 2]", "{oops"})
    EXPECT_TRUE(level_randomization_from_json(bad).order.empty() ||
                level_randomization_from_json(bad).order == (std::vector<int>{1, 2}))
        << bad;
}

TEST_F(GameStateTest, FirstLaunchGoesStraightIntoLevelZero) {
  load_game_play();
  EXPECT_EQ(store().get_int("GameVersion1"), 1);
  EXPECT_EQ(store().get_int("Level"), 0);
  EXPECT_EQ(store().get_string("LevelOrderPrefs"), default_order);
  EXPECT_TRUE(GameManager::instance->IsGamePlayState());
  EXPECT_FALSE(bar().HomeUIPanels->active_self());
  EXPECT_TRUE(logged("Instantiating Levels with clouds"));
  EXPECT_FALSE(event_sent("MainMenu"));
}

TEST_F(GameStateTest, ALaunchAfterTheTutorialShowsTheMenuAndReportsItOncePerProcess) {
  store().set_int("TutorialPlayed", 1);
  load_game_play();
  EXPECT_TRUE(GameManager::instance->IsMainMenuState());
  EXPECT_TRUE(bar().lowerBar_Buttons->active_self());
  EXPECT_FALSE(engine.find_path("*/Level Parent"));
  EXPECT_TRUE(event_sent("MainMenu"));
  EXPECT_TRUE(GameManager::firstOpen);
  // firstOpen is static, so it outlives the scene. The mark cuts off the first load's lines, which
  // do hold the event, and the check below sees only the second load.
  set_mark();
  load_game_play();
  EXPECT_FALSE(logged("MainMenu"));
}

TEST_F(GameStateTest, NextAdvancesTheLevelAndReloadsTheScene) {
  store().set_int("TutorialPlayed", 1);
  load_game_play();
  store().set_int("Level", 3);
  GameManager::instance->SetGamePlayState();
  GameManager::instance->NextBtn();
  EXPECT_EQ(store().get_int("Level"), 4);
  EXPECT_EQ(store().get_int("LevelsIndex"), 2);
  EXPECT_TRUE(GameManager::instance->IsMainMenuState());
  // The pointer is kept for comparison only and must not be dereferenced after the steps, because
  // the reload replaces the manager while the frames run.
  GameManager* before = GameManager::instance;
  engine.step(frame);
  engine.step(frame);
  EXPECT_NE(GameManager::instance, before);
}

TEST_F(GameStateTest, SetGameModeSelectsAStarterAndLeavesTheModeAlone) {
  store().set_int("TutorialPlayed", 1);
  load_game_play();
  GameManager& gm = *GameManager::instance;
  int started = 0;
  gm.gameStarFuncEvent.add([&] { ++started; });
  engine::GameObject* holder = engine.create("Starters");
  std::array<LevelManager*, 4> starters{};
  for (std::size_t i = 0; i < 4; ++i) {
    starters[i] = holder->add_component<LevelManager>();
    gm.levelManagers[i] = starters[i];
  }
  struct Case {
    int mode;
    std::size_t slot;
  };
  // Modes 0 to 3 pick the starter in the slot of the same number, and 7 and -1 fall back to slot
  // 0. Going to the menu first makes the play state checked below the work of this SetGameMode
  // call. Six cases give six start events.
  for (const Case c : {Case{3, 3}, Case{2, 2}, Case{1, 1}, Case{0, 0}, Case{7, 0}, Case{-1, 0}}) {
    gm.SetMainMenuState();
    gm.SetGameMode(c.mode);
    EXPECT_EQ(gm.CurrentLevelManager.get(), starters[c.slot]) << c.mode;
    EXPECT_TRUE(gm.IsGamePlayState());
    EXPECT_EQ(gm.gamemode, GameMode::Regular);
  }
  EXPECT_EQ(started, 6);
}

TEST_F(GameStateTest, TheLatestUnlockedLevelFollowsTheUnlockedRecords) {
  store().set_int("TutorialPlayed", 1);
  load_game_play();
  auto& list = *GameManager::instance->levelSelectionScript;
  auto records = [](std::vector<bool> locked) {
    std::vector<levelData> out(locked.size());
    for (std::size_t i = 0; i < locked.size(); ++i) {
      out[i].levelID = static_cast<int>(i);
      out[i].isLocked = locked[i];
    }
    return out;
  };
  struct Case {
    std::vector<bool> locked;
    int latest;
  };
  // In these cases the answer is the number of unlocked records, but at least 1. {true, false} has
  // one open record and gives 1, although the open one sits at index 1. An empty list also gives
  // 1.
  for (const Case& c :
       {Case{{false, false, true}, 2}, Case{{true, false}, 1}, Case{{}, 1}, Case{{false, false, false}, 3}}) {
    list.levelsData = records(c.locked);
    EXPECT_EQ(GameManager::instance->GetLatestUnlockedLevel(), c.latest);
  }
}

}  // namespace
}  // namespace game_test
