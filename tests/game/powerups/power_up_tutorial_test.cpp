// The first level's power-up sequence: when it starts, what it grants, and that it runs once.
#include <gtest/gtest.h>

#include "game/play/power_up_tutorial_views.hpp"
#include "tests/game/powerups/power_up_fixture.hpp"

namespace game_test {
namespace {

// Runs the power-up tutorial by setting the number of finds directly and calling the check that
// follows a find. The sequence depends on three things at once: the first level, ten finds, and a
// stored flag that it has not run before. Each test changes one of them and watches the flag for a
// playing sequence, then the store after enough time has passed.
class PowerUpTutorialTest : public PowerUpTest {
 protected:
  // The fixture level played in the first level's place, before the power-ups are taught.
  void play_as_first_level() {
    store().set_string("LevelOrderPrefs", default_order);
    store().set_int("TutorialPlayed", 1);
    store().set_int("CompassTutorialPlayed", 0);
    load_game_play();
    auto& starter = *SimpleLevels_LevelManager::Instance;
    // The starter exists only once the scene is loaded, and the path must be replaced before the
    // level is chosen. Index 0 then loads the level stored at index 1.
    starter.withCloudsLevelsPath[0] = starter.withCloudsLevelsPath[1];
    starter.SetlevelByCountSimple(0);
    run(3.5);
  }
  bool chest_playing() { return GameManager::instance->isChestTutorialPlaying; }
};

TEST_F(PowerUpTutorialTest, TheTenthFindOfTheFirstLevelGrantsTheFirstPowerUpsOnce) {
  play_as_first_level();
  ASSERT_EQ(store().get_int("Level"), 0);
  level().totalHiddenObjectsFound = 9;
  level().SetPowerupTutorialOnItemCollection();
  EXPECT_FALSE(chest_playing()) << "nine finds are not enough";
  level().totalHiddenObjectsFound = 10;
  // Counted before the first accepted call, so the total of one more routine after two calls
  // proves that the second started nothing.
  const std::size_t routines = engine.routine_count();
  level().SetPowerupTutorialOnItemCollection();
  EXPECT_TRUE(chest_playing());
  level().SetPowerupTutorialOnItemCollection();  // a find before the cover blocks taps
  EXPECT_EQ(engine.routine_count(), routines + 1) << "one sequence at a time";

  store().set_int("COMPASS", 7);  // spent or granted elsewhere meanwhile: the tutorial sets, not adds
  // Long enough for the whole sequence. The 7 compasses then read 2; adding would have given 9.
  run(12);
  EXPECT_EQ(store().get_int("CompassTutorialPlayed"), 1);
  EXPECT_EQ(store().get_int("COMPASS"), 2);
  EXPECT_EQ(store().get_int("MAGNIFIER"), 1);
  EXPECT_EQ(store().get_int("Tickets"), 1);
  EXPECT_FALSE(store().has_unsaved_changes());
  EXPECT_FALSE(chest_playing());
  EXPECT_TRUE(shown(bar().CompasBtn));
  EXPECT_TRUE(shown(bar().MagnifyBtn));
  EXPECT_EQ(compass().Notif_Cmps_Count_Gp_Txt->text, "2");
  auto& views = *PowerUpTutorialViews::instance;
  EXPECT_FALSE(shown(&views.bgOverlay->game_object()));
  EXPECT_TRUE(shown(&views.CompassTutPanel.panelBg->game_object()));
  EXPECT_TRUE(shown(views.CompassTutPanel.compasInfo));

  level().TutorialPlayedDone();
  EXPECT_FALSE(shown(&views.CompassTutPanel.panelBg->game_object()));
  // Emptied so that a second grant would show up as a count above zero.
  store().set_int("COMPASS", 0);
  level().totalHiddenObjectsFound = 11;
  level().SetPowerupTutorialOnItemCollection();
  EXPECT_FALSE(chest_playing()) << "never handed out again";
  run(2);
  EXPECT_EQ(store().get_int("COMPASS"), 0);
}

TEST_F(PowerUpTutorialTest, NoOtherLevelRunsTheSequence) {
  // Set here because play_with would mark the tutorial as done, and the refusal would then prove
  // nothing about the level.
  store().set_int("CompassTutorialPlayed", 0);
  play_cutie_pie();
  ASSERT_EQ(store().get_int("Level"), 1);
  // Ten finds meet the threshold, which leaves the level number as the reason for the refusal.
  level().totalHiddenObjectsFound = 10;
  level().SetPowerupTutorialOnItemCollection();
  EXPECT_FALSE(chest_playing());
  run(2);
  EXPECT_EQ(store().get_int("COMPASS"), 0);
  EXPECT_EQ(store().get_int("CompassTutorialPlayed"), 0);
}

}  // namespace
}  // namespace game_test
