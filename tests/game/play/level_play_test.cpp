// Playing a level: taps, stored finds, area progression, the level end and resuming.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/play/env_object_to_find.hpp"
#include "game/play/power_up_tutorial_views.hpp"
#include "game/play/sv_object_icon.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace game_test {
namespace {

// Taps items in a loaded level and follows each find through the live counters, the item bar and
// the settings store, up to the next area or the level's end. Loading the scene again on the same
// store stands for a player who left or a game that was killed, so what was stored decides what
// comes back. A started level is set up after one second and its camera then flies for about two,
// and taps count only after that. The cases therefore wait 3.5 seconds after a start and 2.1 after
// an area opens.
class LevelPlayTest : public GameTest {};

TEST_F(LevelPlayTest, SetupOpensTheFirstAreaArmsTapsAndFliesTheCameraThere) {
  play_cutie_pie();
  EXPECT_EQ(store().get_int("Level"), 1);
  EXPECT_EQ(level().gameStatus, GameStatus::PLAYING);
  // The first threshold is 2 although the area holds three items. The bar has one icon per kind,
  // so two teddies and a ball make two icons, and the stored total of 6 is the last threshold, not
  // the seven items of the level.
  EXPECT_EQ(level().maxHiddenObjectToFound, 2);
  EXPECT_EQ(holder().HiddenObjectList.size(), 3u);
  EXPECT_EQ(bar().SV_IconList.size(), 2u);  // teddy, ball
  EXPECT_EQ(bar().Sv_fillText->text, "0/2");
  EXPECT_EQ(store().get_int("Level_Progress_Total_1"), 6);
  EXPECT_TRUE(item(0)->compare_tag("HidddenObject"));
  EXPECT_TRUE(level().TouchInput->enabled());
  EXPECT_TRUE(event_sent("LVL2_S"));
}

TEST_F(LevelPlayTest, AFindHidesTheItemAndStoresItAtOnce) {
  play_cutie_pie();
  engine::GameObject* teddy = item(1);
  tap(teddy);
  EXPECT_FALSE(teddy->active_self());
  EXPECT_TRUE(teddy->get_component<Env_ObjectToFind>()->IsTaken);
  EXPECT_EQ(level().totalHiddenObjectsFound, 1);
  // One find writes all of these keys. The same level appears as 1 in some of them and as 2 in
  // others, and players' stores hold both forms, so changing either would orphan stored progress.
  EXPECT_EQ(store().get_int("Fixture_Area0_teddy1_IsTaken"), 1);
  EXPECT_EQ(store().get_int("Level_2PickedItems"), 1);
  EXPECT_EQ(store().get_int("totalHiddenObjectsFound Level 1"), 1);
  EXPECT_EQ(store().get_int("Level: 1 : teddyCollected"), 1);
  EXPECT_EQ(store().get_int("Level_Progress_1"), 1);
  EXPECT_EQ(store().get_int("ItemCoutForFirstAd"), 1);
  EXPECT_EQ(store().get_int("CollectedObjectsCountEvent_2"), 1);
  // The tap itself must save: a kill straight after it may not lose the find.
  EXPECT_FALSE(store().has_unsaved_changes());
  EXPECT_EQ(bar().Sv_fillText->text, "1/2");
  EXPECT_FLOAT_EQ(bar().Sv_FillBar->fill_amount(), 0.5f);
  EXPECT_EQ(level().activeHiddenObjectList.size(), 2u);
}

TEST_F(LevelPlayTest, TapsThatCountNothing) {
  play_cutie_pie();
  engine::GameObject* area = &holder().areaProps.areaColliders[0]->game_object();
  // The tap reaches the area's collider, so hitobj changes, but without the item tag it counts
  // nothing.
  tap(area);
  EXPECT_EQ(level().hitobj.get(), area);
  EXPECT_EQ(level().totalHiddenObjectsFound, 0);
  engine::GameObject* teddy = item(0);
  tap(teddy);
  tap(teddy);  // the first tap retagged it
  EXPECT_EQ(level().hitobj.get(), teddy);
  EXPECT_EQ(level().totalHiddenObjectsFound, 1);
  EXPECT_EQ(store().get_int("Level_2PickedItems"), 1);
}

TEST_F(LevelPlayTest, TapsBeforeSetupAreIgnored) {
  store().set_string("LevelOrderPrefs", default_order);
  store().set_int("TutorialPlayed", 1);
  load_game_play();
  SimpleLevels_LevelManager::Instance->SetlevelByCountSimple(1);
  run(0.5);  // loaded, set up one second after the start
  ASSERT_NE(LevelManagerTrove::instance->AreaHolderObj.get(), nullptr);
  // The level is loaded but not yet PLAYING. The item gets its tag by hand below, so the status
  // alone is left to refuse the tap.
  EXPECT_EQ(level().gameStatus, GameStatus::NEXT);
  auto* items = holder().areaProps.areaColliders[0]->game_object().find("Items");
  items->child(0)->set_tag("HidddenObject");
  tap(items->child(0));
  EXPECT_EQ(level().totalHiddenObjectsFound, 0);
  EXPECT_TRUE(items->child(0)->active_self());
}

TEST_F(LevelPlayTest, TouchInputIsOffWhileTheCameraFlies) {
  store().set_string("LevelOrderPrefs", default_order);
  store().set_int("TutorialPlayed", 1);
  load_game_play();
  SimpleLevels_LevelManager::Instance->SetlevelByCountSimple(1);
  // 1.6 seconds is after the setup at 1 and in the middle of the flight; by 3.6 the camera has
  // landed.
  run(1.6);
  EXPECT_FALSE(level().TouchInput->enabled());
  run(2);
  EXPECT_TRUE(level().TouchInput->enabled());
}

TEST_F(LevelPlayTest, AreasOpenAtTheirThresholdsAndTheLevelEndsAtTheLast) {
  play_cutie_pie();
  tap(item(0));
  tap(item(1));
  // Area 0 is done: the panel waits for its button, the counter keeps the old threshold.
  EXPECT_TRUE(bar().NewAreaPanle->active_self());
  EXPECT_FALSE(level().TouchInput->enabled());
  // The area opens with the find itself: its items join the list (3 + 2 = 5), and with two taken 3
  // stay active. Only the panel, the shown threshold and the flight wait for OpenNextArea.
  EXPECT_EQ(holder().AreaUnlockedTill, 1);
  EXPECT_EQ(store().get_int("Level1LatestUnlockedArea"), 1);
  EXPECT_EQ(holder().HiddenObjectList.size(), 5u);
  EXPECT_EQ(bar().SV_IconList.size(), 3u);  // teddy, ball, cup
  EXPECT_EQ(level().activeHiddenObjectList.size(), 3u);
  EXPECT_EQ(bar().Sv_fillText->text, "2/2");
  level().OpenNextArea();
  EXPECT_FALSE(bar().NewAreaPanle->active_self());
  EXPECT_EQ(bar().Sv_fillText->text, "2/4");
  run(2.1);
  EXPECT_TRUE(level().TouchInput->enabled());
  const engine::Vec3 camera = level().Cam->transform().position();
  EXPECT_NEAR(camera.x, 20, 0.01);
  EXPECT_NEAR(camera.z, -10, 0.01);

  // Item 2 is the ball left over in area 0. Finds count from any open area, so it and one item of
  // area 1 bring the counter from 2 to 4.
  tap(item(2));
  tap(item(3));
  level().OpenNextArea();
  run(2.1);
  set_mark();
  tap(item(5));
  tap(item(6));
  EXPECT_TRUE(logged("********level_Win*******_1"));
  EXPECT_TRUE(event_sent("LVL2_C"));
  EXPECT_EQ(store().get_int("Level1Completed"), 1);
  EXPECT_EQ(store().get_int("TotalRegularLevelCompleted", 1), 2);
  // Winning clears the level's progress so that a replay starts from nothing, while the completion
  // marks stay.
  EXPECT_EQ(store().get_int("totalHiddenObjectsFound Level 1"), 0);
  EXPECT_FALSE(store().has_key("Level1LatestUnlockedArea"));
  for (const auto& entry : store().entries()) {
    EXPECT_EQ(entry.key.find("_IsTaken"), std::string::npos) << entry.key;
    // rfind from position 0 can match only at the very start, so this tests for a prefix: no
    // per-kind counter of the level may be left.
    EXPECT_NE(entry.key.rfind("Level: 1 : ", 0), 0u) << entry.key;
  }
  // The win is stored at once, but the state changes only when the one-second completion delay has
  // passed.
  EXPECT_TRUE(GameManager::instance->IsGamePlayState());
  run(1.1);
  EXPECT_TRUE(GameManager::instance->IsLevelCompleteState());
}

TEST_F(LevelPlayTest, ALevelLeftHalfWayResumesWithItsFindsHiddenAndItsCounter) {
  play_cutie_pie();
  tap(item(0));
  tap(item(2));
  level().OpenNextArea();
  run(2.1);
  tap(item(4));  // cup, in area 1
  // The player leaves: the scene is built afresh on the same store.
  load_game_play();
  SimpleLevels_LevelManager::Instance->SetlevelByCountSimple(1);
  run(3.5);
  // The three finds come back from the store: two met the threshold of 2 and opened area 1, and
  // the cup made the third. Of the five items now listed, 1 and 3 are left.
  EXPECT_EQ(level().totalHiddenObjectsFound, 3);
  EXPECT_EQ(holder().AreaUnlockedTill, 1);
  EXPECT_EQ(level().maxHiddenObjectToFound, 4);
  EXPECT_EQ(bar().Sv_fillText->text, "3/4");
  ASSERT_EQ(holder().HiddenObjectList.size(), 5u);
  for (std::size_t i : {0u, 2u, 4u}) EXPECT_FALSE(item(i)->active_self()) << i;
  ASSERT_EQ(level().activeHiddenObjectList.size(), 2u);
  // Either remaining item is a valid hint, so asking 20 times gives a hint at a found item many
  // chances to show up.
  for (int i = 0; i < 20; ++i) {
    engine::GameObject* hint = level().ObjForHint();
    EXPECT_TRUE(hint == item(1) || hint == item(3));
  }
  EXPECT_NEAR(level().Cam->transform().position().x, 20, 0.01);
}

// The find that completes an area and the opening of the next one reach the disk together: a kill
// right after it resumes in the new area.
TEST_F(LevelPlayTest, OpeningAnAreaIsSavedWithTheFindThatOpenedIt) {
  // The process id keeps test processes running side by side from sharing a file. It is removed
  // first because an earlier run with the same id could have left finds in it.
  const auto file = std::filesystem::temp_directory_path() /
                    ("findables-area-opening-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  // The file is opened before play starts so that the finds are written to it.
  store().open(file);
  play_cutie_pie();
  tap(item(0));
  tap(item(1));
  // A second store reads the file by itself, so it sees only what was saved, not values still held
  // in memory by the first.
  const engine::store::SettingsStore on_disk(file);  // what a kill at this moment leaves
  EXPECT_EQ(on_disk.get_int("totalHiddenObjectsFound Level 1"), 2);
  EXPECT_EQ(on_disk.get_int("Level1LatestUnlockedArea"), 1);
  std::filesystem::remove(file);
}

// A store whose finds already reach the open area's threshold (left so by a kill in an older
// build) moves on once the level is set up, as the find itself would have.
TEST_F(LevelPlayTest, AResumedLevelWhoseFindsReachItsThresholdMovesOn) {
  play_cutie_pie();
  tap(item(0));
  tap(item(1));
  // Only the area index goes back; the two finds stay. The resumed level thus starts at 2 of 2,
  // where no further find would be needed to trigger the opening.
  store().set_int("Level1LatestUnlockedArea", 0);  // the opening the kill lost
  store().save();
  load_game_play();
  SimpleLevels_LevelManager::Instance->SetlevelByCountSimple(1);
  run(3.5);
  EXPECT_TRUE(bar().NewAreaPanle->active_self());
  EXPECT_EQ(holder().AreaUnlockedTill, 1);
  EXPECT_EQ(store().get_int("Level1LatestUnlockedArea"), 1);
  EXPECT_FALSE(store().has_unsaved_changes());
  level().OpenNextArea();
  EXPECT_EQ(bar().Sv_fillText->text, "2/4");
  run(2.1);
  tap(item(2));
  EXPECT_EQ(bar().Sv_fillText->text, "3/4");
}

TEST_F(LevelPlayTest, AResumedLevelWhoseFindsReachTheLastThresholdCompletes) {
  play_cutie_pie();
  for (std::size_t i : {0u, 1u}) tap(item(i));
  level().OpenNextArea();
  run(2.1);
  for (std::size_t i : {2u, 3u}) tap(item(i));
  level().OpenNextArea();
  run(2.1);
  tap(item(5));
  // The last find was stored; the kill came before the level's end was.
  store().set_int(taken_key(*item(6)), 1);
  // The sixth find is written by hand because a real tap would also run the level's end and clear
  // the very progress this case needs. The item's key is taken before the reload, while its object
  // still exists.
  store().set_int("totalHiddenObjectsFound Level 1", 6);
  store().save();
  set_mark();
  load_game_play();
  SimpleLevels_LevelManager::Instance->SetlevelByCountSimple(1);
  // The setup has to notice 6 of 6 and finish the level without a tap. The screen then follows
  // after the usual delay.
  run(3.5);
  EXPECT_TRUE(logged("********level_Win*******_1"));
  EXPECT_EQ(store().get_int("totalHiddenObjectsFound Level 1"), 0);
  EXPECT_EQ(store().get_int("Level1Completed"), 1);
  run(1.1);
  EXPECT_TRUE(GameManager::instance->IsLevelCompleteState());
}

TEST_F(LevelPlayTest, AStoredAreaIndexBeyondTheLevelOpensOnlyItsAreas) {
  store().set_int("Level1LatestUnlockedArea", 9);
  play_cutie_pie();
  // The areas are numbered 0 to 2, so a stored 9 is brought down to 2: all seven items are listed
  // and the last threshold, 6, applies.
  EXPECT_EQ(holder().AreaUnlockedTill, 2);
  EXPECT_EQ(holder().HiddenObjectList.size(), 7u);
  EXPECT_EQ(level().maxHiddenObjectToFound, 6);
}

TEST_F(LevelPlayTest, AnItemWithoutABarIconCountsButStoresNothing) {
  play_cutie_pie();
  engine::GameObject* ball = item(2);
  // The bar finds an item's icon by name, so renaming the ball leaves it without one. The find
  // still raises the counter in memory, but no picked count and no taken key are written.
  ball->set_name("mystery");
  tap(ball);
  EXPECT_EQ(level().totalHiddenObjectsFound, 1);
  EXPECT_EQ(store().get_int("Level_2PickedItems"), 0);
  EXPECT_FALSE(store().has_key("Fixture_Area0_mystery2_IsTaken"));
}

TEST_F(LevelPlayTest, TheDevelopmentKeyFliesToTheNewestArea) {
  play_cutie_pie();
  // The index is set directly, without opening the areas, because the key only reads it. The key
  // stays down for 0.1 seconds so that some frames see it pressed. Area 2 lies at x 40, as area 1
  // lies at 20.
  holder().AreaUnlockedTill = 2;
  engine.input().queue_key("O", true);
  run(0.1);
  engine.input().queue_key("O", false);
  run(2.2);
  EXPECT_NEAR(level().Cam->transform().position().x, 40, 0.01);
}

TEST_F(LevelPlayTest, ARelaxingLevelMovesOnByItselfAndListsOnlyTheCurrentArea) {
  play_cutie_pie();
  // Set after the level is loaded, because the flag sits on the level's own holder, which does not
  // exist before.
  holder().isRelaxingLevel = true;
  tap(item(0));
  tap(item(1));
  EXPECT_EQ(holder().AreaUnlockedTill, 0);  // an area completes two seconds after its last find
  run(2.05);
  EXPECT_EQ(holder().AreaUnlockedTill, 1);
  EXPECT_FALSE(bar().NewAreaPanle->active_self());
  // The list is replaced here, not extended as in other levels, so item(0) now means the teddy of
  // area 1. Its parent is the Items node and the parent of that is the area.
  ASSERT_EQ(holder().HiddenObjectList.size(), 2u);  // teddy and cup of area 1
  EXPECT_EQ(item(0)->parent()->parent()->name(), "Fixture_Area1");
  EXPECT_EQ(bar().Sv_fillText->text, "2/4");
  run(2.1);
  EXPECT_NEAR(level().Cam->transform().position().x, 20, 0.01);
  EXPECT_TRUE(level().TouchInput->enabled());
}

// Closing the compass tutorial records that the power-ups were taught, which is what shows their
// buttons in every later level.
TEST_F(LevelPlayTest, ClosingTheCompassTutorialHidesItAndShowsThePowerUpsFromThenOn) {
  store().set_int("CompassTutorialPlayed", 0);
  play_cutie_pie();
  EXPECT_FALSE(bar().CompasBtn->active_self());
  auto* views = PowerUpTutorialViews::instance.get();
  ASSERT_TRUE(views && views->CompassTutPanel.panelBg);
  engine::GameObject* backdrop = &views->CompassTutPanel.panelBg->game_object();
  // The tutorial itself does not run here, so its backdrop is switched on by hand to give the call
  // something to hide.
  backdrop->set_active(true);
  level().TutorialPlayedDone();
  EXPECT_FALSE(backdrop->active_self());
  EXPECT_EQ(store().get_int("CompassTutorialPlayed"), 1);
  EXPECT_EQ(store().get_int("TutorialPlayed"), 1);
  EXPECT_FALSE(store().has_unsaved_changes());
  // A fresh scene knows only the store, so buttons that show here prove that the record was saved
  // and is read at the level's start.
  load_game_play();
  SimpleLevels_LevelManager::Instance->SetlevelByCountSimple(1);
  run(0.1);
  EXPECT_TRUE(bar().CompasBtn->active_self());
  EXPECT_TRUE(bar().MagnifyBtn->active_self());
}

TEST(TakenKeyTest, ItemsOfOneKindUnderOneParentHaveKeysOfTheirOwn) {
  engine::Engine e;
  engine::GameObject* area = e.create("Park_Area0");
  engine::GameObject* items = e.create("Items", area);
  engine::GameObject* first = e.create("teddy", items);
  e.create("ball", items);
  // The number in a key is the item's place among all children of its parent, not a count per
  // kind: the ball takes 1, so the second teddy gets 2. Reordering the children of a shipped level
  // would therefore attach stored finds to other items.
  engine::GameObject* second = e.create("teddy", items);
  EXPECT_EQ(taken_key(*first), "Park_Area0_teddy0_IsTaken");
  EXPECT_EQ(taken_key(*second), "Park_Area0_teddy2_IsTaken");
}

}  // namespace
}  // namespace game_test
