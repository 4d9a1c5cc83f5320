// The daily missions: the draw, progress from play, claims filling the bar and its two chests,
// the daily reset and the lock by level.
#include <set>

#include "engine/device/random.hpp"
#include "game/modes/main_menu_script.hpp"
#include "game/rewards/daily_reward_manager.hpp"
#include "tests/game/rewards/timed_fixture.hpp"

namespace {

// Plays through a day of missions with the settings store as the shared memory. A day is either
// drawn by the manager or written by store_day before the manager is made, and the manager picks
// it up on its first frame. Play triggers then raise the counts, a reached target marks the
// mission completed, and a claim adds a quarter to the bar, which unlocks a chest at half and one
// at full. Tests mostly read the stored keys, so they check what a restarted game would see as
// well.
class DailyMissionsTest : public timed_test::TimedTest {
 protected:
  DailyRewardManager* make_manager() {
    missions = engine.create("Missions")->add_component<DailyRewardManager>();
    return missions;
  }
  // Today's missions as a returning player has them: catalogue entries per slot, with targets.
  void store_day(std::initializer_list<std::pair<int, int>> entry_and_target) {
    int slot = 0;
    for (const auto& [entry, target] : entry_and_target) {
      store().set_int(std::to_string(slot++) + "RandomizedNum", entry);
      // The entry number is used as the mission type too, which holds as long as the catalogue
      // lists its missions in the order of that enum.
      auto kind = static_cast<CustomType>(entry);
      store().set_int(MissionKeys(kind).quantityToGiven, target);
    }
    // Marks the day as already drawn, so the manager loads these entries and does not draw over
    // them.
    store().set_int("CanInitializeData", 1);
  }
  void run_seconds(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) frame();
  }
  int stored(const std::string& key) { return store().get_int(key); }

  DailyRewardManager* missions = nullptr;
};

TEST_F(DailyMissionsTest, EachDrawIsFourDistinctMissionsWithTargetsBelowTheirBound) {
  for (std::uint64_t seed : {1u, 7u, 42u, 2026u, 99991u}) {
    engine.service<engine::Random>().seed(seed);
    // Without this the drawn mark and the keys of the previous seed would carry over into the next
    // draw.
    store().delete_all();
    auto* manager = make_manager();
    manager->InitializedData();
    std::set<int> drawn;
    for (int slot = 0; slot < 4; ++slot) drawn.insert(stored(std::to_string(slot) + "RandomizedNum"));
    // A set drops repeats, so four entries mean four different missions.
    EXPECT_EQ(drawn.size(), 4u) << seed;
    for (const auto* mission : manager->_Task_Describer.dailyTasks) {
      ASSERT_TRUE(mission);
      const int target = stored(MissionKeys(mission->type).quantityToGiven);
      EXPECT_GE(target, 1);
      EXPECT_LT(target, mission->MaxNumber) << mission->taskDiscription;
    }
    EXPECT_EQ(stored("CanInitializeData"), 1);
    // The old manager goes at once, so that just one lives while the next seed is drawn.
    engine.destroy_immediate(&manager->game_object());
  }
}

TEST_F(DailyMissionsTest, TheBoundOfOneOrLessGivesATargetOfOne) {
  auto* manager = make_manager();
  // A target is at least 1 and below the bound, so a bound of 1 or 0 leaves no number to draw
  // from. The target must then be 1, as a target of 0 would be complete before any play.
  for (auto& mission : manager->_Task_Describer.AllTasks) mission->MaxNumber = 1;
  manager->_Task_Describer.AllTasks[0]->MaxNumber = 0;
  manager->InitializedData();
  for (const auto* mission : manager->_Task_Describer.dailyTasks)
    EXPECT_EQ(stored(MissionKeys(mission->type).quantityToGiven), 1);
}

TEST_F(DailyMissionsTest, ACatalogueTooSmallDrawsWhatItHasAndAnEmptyOneDrawsNothing) {
  auto* manager = make_manager();
  manager->_Task_Describer.AllTasks.resize(2);
  manager->InitializedData();
  EXPECT_EQ(log_count("only 2 are drawn"), 1);
  // The draw only writes the store, and this step turns the stored entries into the list of
  // today's missions, here two.
  manager->SetupData();
  EXPECT_EQ(manager->_Task.size(), 2u);

  store().delete_all();
  manager->_Task_Describer.AllTasks.clear();
  manager->ResetMissions();
  EXPECT_TRUE(manager->_Task.empty());
  EXPECT_EQ(log_count("only 0 are drawn"), 1);
  // The step stays at a quarter with no missions at all, so it can't come from dividing by their
  // number.
  EXPECT_EQ(manager->numbertofillamount, 0.25f);
}

TEST_F(DailyMissionsTest, FiveFoundItemsCompleteACollectMissionOfFiveAndTheSixthChangesNothing) {
  // Entry 2 is the collect mission, with a target of five. The others are there to fill the day's
  // four slots.
  store_day({{2, 5}, {0, 3}, {1, 3}, {3, 3}});
  make_manager();
  frame();
  for (int i = 0; i < 4; ++i) missions->Collect_Item();
  EXPECT_EQ(stored("CollectThingsisCompleted"), 0);
  missions->Collect_Item();
  EXPECT_EQ(stored("CollectThingsisCompleted"), 1);
  EXPECT_EQ(stored("TotalCompleted"), 1);
  missions->Collect_Item();
  // The count stops at its target, and the sixth item does not complete the mission a second time.
  EXPECT_EQ(stored("CollectThingsCurrentQuantity"), 5);
  EXPECT_EQ(stored("TotalCompleted"), 1);
  missions->Hard_Chalange();  // no hard mission today
  EXPECT_FALSE(store().has_key("HardChalangeCurrentQuantity"));
}

TEST_F(DailyMissionsTest, TriggersBeforeTheDaysSetUpChangeNothing) {
  store_day({{2, 5}, {0, 3}, {1, 3}, {3, 3}});
  make_manager();
  // Today's missions are not loaded yet, so the trigger finds none to count for and must not
  // create a key.
  missions->Collect_Item();  // before the manager's first frame
  EXPECT_FALSE(store().has_key("CollectThingsCurrentQuantity"));
}

TEST_F(DailyMissionsTest, ClaimsFillTheBarAndOpenTheChestsAtHalfAndFull) {
  // Targets of one let a single trigger complete each mission. The four triggers below follow the
  // order of entries 0 to 3.
  store_day({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
  make_manager();
  frame();
  missions->Use_Compass();
  missions->Use_Magnifier();
  missions->Collect_Item();
  missions->Watch_RewardedAds();
  EXPECT_EQ(stored("TotalCompleted"), 4);
  struct Step {
    int slot;
    float bar;
    int chest1, chest2;
  };
  // The first chest goes from 0, locked, to 1, ready, at the second claim, and the second chest
  // does so at the fourth.
  for (const auto& step : {Step{0, 0.25f, 0, 0}, Step{1, 0.5f, 1, 0}, Step{2, 0.75f, 1, 0}, Step{3, 1.f, 1, 1}}) {
    missions->Claim(step.slot);
    // Claiming again must add nothing. If it did, the bar would stand at 0.5 already after the
    // first slot.
    missions->Claim(step.slot);  // pressed twice
    // The fill moves over time, so it is read after it has come to rest.
    run_seconds(0.7);
    EXPECT_FLOAT_EQ(missions->bar_fill(), step.bar) << step.slot;
    EXPECT_EQ(stored("Chest1"), step.chest1) << step.slot;
    EXPECT_EQ(stored("Chest2"), step.chest2) << step.slot;
  }
  EXPECT_EQ(stored("TotalClaimed"), 4);
  int opened = -1;
  missions->openChestReward = [&](int chest) { opened = chest; };
  // Index 1 is the bar's second chest, stored as "Chest2". Opening takes it from 1 to 2, and the
  // second call finds it opened and leaves it there.
  missions->SelectChest(1);
  missions->SelectChest(1);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(stored("Chest2"), 2);
  missions->Claim(0);
  EXPECT_EQ(stored("TotalClaimed"), 4);
}

TEST_F(DailyMissionsTest, AnUncompletedMissionCannotBeClaimedNorALockedChestOpened) {
  store_day({{0, 2}, {1, 1}, {2, 1}, {3, 1}});
  make_manager();
  frame();
  missions->Use_Compass();
  // The compass mission needs two uses and has one, so it can't be claimed. Slot 7 lies outside
  // the day's four and has to be ignored.
  missions->Claim(0);
  missions->Claim(7);
  missions->SelectChest(0);
  EXPECT_EQ(stored("TotalClaimed"), 0);
  EXPECT_EQ(stored("Chest1"), 0);
}

TEST_F(DailyMissionsTest, AResetLeavesNothingCompletedOrClaimedBothChestsLockedAndTheBarEmpty) {
  store_day({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
  make_manager();
  frame();
  missions->Use_Compass();
  missions->Use_Magnifier();
  missions->Claim(0);
  missions->Claim(1);
  run_seconds(0.7);
  // The reset has something to undo only if the first chest was really unlocked.
  ASSERT_EQ(stored("Chest1"), 1);
  missions->ResetMissions();
  EXPECT_EQ(log_count("lg gye"), 1);
  // Runs over the whole catalogue and not just today's four, since missions left over from the old
  // draw must be cleared too.
  for (const auto& mission : missions->_Task_Describer.AllTasks) {
    const MissionKeys keys(mission->type);
    EXPECT_EQ(stored(keys.isCompleted), 0);
    EXPECT_EQ(stored(keys.Claimed), 0);
    EXPECT_EQ(stored(keys.CurrentQuantity), 0);
  }
  EXPECT_EQ(stored("Chest1"), 0);
  EXPECT_EQ(stored("Chest2"), 0);
  EXPECT_EQ(stored("TotalClaimed"), 0);
  EXPECT_EQ(stored("TotalCompleted"), 0);
  EXPECT_FLOAT_EQ(missions->bar_fill(), 0);
  // The reset also draws and sets up a new day, so four missions are ready without another call.
  EXPECT_EQ(missions->_Task.size(), 4u);
}

TEST_F(DailyMissionsTest, ThePanelStaysLockedUntilTheRemoteLevelIsReached) {
  make_manager();
  auto* panel = engine.create("Panel");
  auto* locked = engine.create("Locked");
  auto* text = engine.create("Text")->add_component<engine::ui::Text>();
  auto* menu = engine.create("Menu")->add_component<mainMenuScript>();
  menu->DailyTaskPanel = panel;
  menu->DailyTaskLockedInfoPanel = locked;
  menu->DailyTaskLocked_text = text;
  struct Case {
    int unlocked;
    bool open;
  };
  // Stored level 1 is enough to open the panel while the text asks for 2 levels, so the text gives
  // one more than the stored number. The two panels swap, and exactly one of them is active after
  // each try.
  for (const auto& c : {Case{0, false}, Case{1, true}, Case{5, true}}) {
    store().set_int("Level_Unlocked_", c.unlocked);
    menu->open_Daily_Task_Pannel();
    EXPECT_EQ(panel->active_self(), c.open) << c.unlocked;
    EXPECT_EQ(locked->active_self(), !c.open) << c.unlocked;
  }
  EXPECT_EQ(text->text, "Complete 2 levels to unlock daily missions");
  EXPECT_EQ(log_count("Unlocked level are 0"), 1);
}

}  // namespace
