// The challenge buttons unlock in sequence from their stored counts, whatever those hold, and a
// completed level opens the next one without ever closing one.
#include <gtest/gtest.h>

#include <optional>

#include "tests/game/modes/challenge_fixture.hpp"

namespace game_test {
namespace {

// Checks how the stored counts turn into pressable buttons, how a finished level raises its mode's
// count, and what the two mode tabs show and store. Counts are written before open_home, which
// loads the scene and with it the buttons that are then inspected. The fixture has three special
// levels and two hard ones, and these sizes are the upper limits in the expected values.
class ChallengeUnlockTest : public ChallengeTest {};

TEST_F(ChallengeUnlockTest, TheStoredCountOpensThatManyButtonsAndNeverFewerThanOneOrMoreThanExist) {
  struct Case {
    std::optional<int> stored;
    int special_open, hard_open;
  };
  // The count is held between 1 and the number of levels in the mode. -3 opens one button in both
  // panels, while 99 opens three special ones and two hard ones.
  for (const Case& c : {Case{std::nullopt, 1, 1}, Case{-3, 1, 1}, Case{0, 1, 1}, Case{1, 1, 1}, Case{2, 2, 2},
                        Case{3, 3, 2}, Case{99, 3, 2}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    for (const char* key : {"Ch_Sp_MaxPlayed", "Ch_Hard_MaxPlayed"})
      c.stored ? store().set_int(key, *c.stored) : store().delete_key(key);
    open_home();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(unlocked(special_panel, i), i < c.special_open) << "special " << i;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(unlocked(hard_panel, i), i < c.hard_open) << "hard " << i;
    // A fresh installation writes its one unlocked button; a stored count is left as it was.
    EXPECT_EQ(store().get_int("Ch_Sp_MaxPlayed"), c.stored.value_or(1));
    // A locked button wears the lock and the locked colour.
    auto* locked = at(button(special_panel, 2))->get_component<Ch_Button>();
    // Button 2 is the last special one, so it is locked whenever fewer than three are open.
    if (c.special_open < 3) {
      EXPECT_TRUE(locked->lockBadge->active_self());
      EXPECT_EQ(locked->allSprites[0]->color, locked->lockedColor);
    }
  }
}

TEST_F(ChallengeUnlockTest, ACompletedLevelOpensTheNextButtonAndReplayingAnEarlierOneKeepsTheCount) {
  store().set_int("Ch_Sp_MaxPlayed", 2);
  open_home();
  play_special(1);
  ASSERT_EQ(special().CurrentLevelNum, 1);
  set_mark();
  // The level has two finds, so the second tap completes it. The count rises from 2 to 3 at once,
  // while the level complete state is only checked after another 1.1 s.
  tap(item(0));
  tap(item(1));
  EXPECT_EQ(store().get_int("Ch_Sp_MaxPlayed"), 3);
  EXPECT_TRUE(unlocked(special_panel, 2));
  EXPECT_TRUE(event_sent("CHSP_LVL2_C"));
  run(1.1);
  EXPECT_TRUE(GameManager::instance->IsLevelCompleteState());
  EXPECT_EQ(store().get_int("Ch_Hard_MaxPlayed"), 1) << "the other mode's count stays";

  bar().BackToHomeForNext();
  step_frames(2);
  EXPECT_TRUE(shown("*/ChallengeScreen")) << "the player comes back to the challenge screen";
  play_special(0);
  tap(item(0));
  tap(item(1));
  // Finishing level 0 calls for two open buttons, fewer than the three already stored, so the
  // higher count must win.
  EXPECT_EQ(store().get_int("Ch_Sp_MaxPlayed"), 3);
  EXPECT_TRUE(unlocked(special_panel, 2));
}

TEST_F(ChallengeUnlockTest, TheTabsSwapPanelsAndSelectedLooksAndClearTheirMarkerOnceAfterTheFirstLevel) {
  store().set_int("Level0Completed", 1);
  open_home();
  open_challenge_screen();
  EXPECT_TRUE(shown("*/ChallengeScreen/Ch_SpecialPanel"));
  EXPECT_FALSE(shown("*/ChallengeScreen/Ch_HardPanel"));
  // The selected tab is drawn by its Dummy twin while the pressable button is hidden. Pressing the
  // other tab swaps both pairs.
  EXPECT_TRUE(shown("*/ChallengeScreen/Ch_UperbtnSpecialDummy"));
  EXPECT_FALSE(shown("*/ChallengeScreen/Ch_UperbtnSpecial"));
  EXPECT_EQ(store().get_int("istTimeOpened"), 1);
  // Opening the screen records the special tab alone. HardOpened is first written when the hard
  // tab is pressed.
  EXPECT_FALSE(store().has_key("HardOpened"));
  press("*/ChallengeScreen/Ch_UperbtnHrd");
  EXPECT_TRUE(shown("*/ChallengeScreen/Ch_HardPanel"));
  EXPECT_FALSE(shown("*/ChallengeScreen/Ch_SpecialPanel"));
  EXPECT_TRUE(shown("*/ChallengeScreen/Ch_UperbtnHrdDummy"));
  EXPECT_TRUE(shown("*/ChallengeScreen/Ch_UperbtnSpecial"));
  EXPECT_EQ(store().get_int("HardOpened"), 1);
  EXPECT_TRUE(event_sent("Mode_CHHR"));
  EXPECT_TRUE(event_sent("Mode_CHSP"));
}

}  // namespace
}  // namespace game_test
