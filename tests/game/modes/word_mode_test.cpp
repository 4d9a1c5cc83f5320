// The word list behind the level page's word tab and the word level starter: their own unlock and
// progress keys, level numbers from 7, and a word level whose file is gone.
#include <gtest/gtest.h>

#include "game/modes/level_list_tabs.hpp"
#include "game/modes/level_manager_word_mode.hpp"
#include "game/modes/word_level_selection_script.hpp"
#include "tests/game/modes/level_list_fixture.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace game_test {
namespace {

using level_list_test::Look;
using level_list_test::look_of;

// The test catalogue's word list: cutie_pie (a playable level) at 0, then a level without a file.
class WordModeTest : public GameTest {
 protected:
  void open_word_tab() {
    store().set_string("LevelOrderPrefs", default_order);
    store().set_int("TutorialPlayed", 1);
    load_game_play();
    bar().Ch_SwitchToWordMode();
    run(0.1);
    ASSERT_NE(WordLevelSelectionScript::instance.get(), nullptr);
  }
  WordLevelSelectionScript& words() { return *WordLevelSelectionScript::instance.get(); }
  LevelCardInfo& word_card(std::size_t k) { return *words().levelCards.at(k).levelBtn; }
  void hide_word_list() {
    bar().levelListTabs->openLevelSelection();
    run(0.1);
  }
};

TEST_F(WordModeTest, StoredWordProgressCompletesTheCardOnlyWhenFullAndNeverTouchesTheRegularList) {
  struct Case {
    const char* what;
    int progress, total;  // stored for word card 0; -1 leaves the keys absent
    Look card0, card1;
    int unlocked_after;
  };
  for (const Case c : {Case{"fresh installation", -1, -1, Look::Unlocked, Look::Locked, 0},
                       Case{"one item short", 11, 12, Look::Unlocked, Look::Locked, 0},
                       Case{"every item found", 12, 12, Look::Complete, Look::Unlocked, 1}}) {
    SCOPED_TRACE(c.what);
    store().delete_all();
    if (c.progress >= 0) {
      store().set_int("WordLevelProgress_0", c.progress);
      store().set_int("WordLevelProgressTotal0", c.total);
    }
    // A full regular first level must not complete anything in the word list.
    store().set_int("Level_Progress_0", 12);
    store().set_int("Level_Progress_Total_0", 12);
    open_word_tab();
    EXPECT_EQ(look_of(word_card(0)), c.card0);
    EXPECT_EQ(look_of(word_card(1)), c.card1);
    EXPECT_EQ(word_card(1).cardButton->is_pressable(), c.card1 != Look::Locked);
    // Keys for every word card, with their defaults.
    EXPECT_EQ(store().get_int("WordLevelProgress_1", -1), 0);
    EXPECT_EQ(store().get_int("WordLevelProgressTotal1", -1), 1);
    hide_word_list();
    EXPECT_EQ(store().get_int("WordLevelUnlocked_", -1), c.unlocked_after);
    // The regular list completed its own first card, and the word list moved none of its keys.
    EXPECT_EQ(LevelSelectionScript::instance->currentUnlockedNumber, 1);
    EXPECT_FALSE(store().has_key("Level_Progress_7"));
  }
}

TEST_F(WordModeTest, WordCardsKeepTheirCatalogueOrderWhateverTheRegularOrder) {
  store().set_string("LevelOrderPrefs", "blocky,cutie_pie,Plush_Pals,islands,mice_world,beach,city_park");
  store().set_int("TutorialPlayed", 1);
  load_game_play();
  bar().Ch_SwitchToWordMode();
  run(0.1);
  ASSERT_EQ(words().levelCards.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    const LevelCardInfo& card = word_card(static_cast<std::size_t>(k));
    EXPECT_EQ(card.levelIndex, k);
    EXPECT_EQ(card.game_object().sibling_index(), k);
  }
  EXPECT_EQ(words().levelCards[0].levelName, "cutie_pie");
}

TEST_F(WordModeTest, WordCardZeroStartsLevelSevenInRegularModeAndCountsUnderTheWordKeys) {
  open_word_tab();
  // Right after a challenge level the word starter still plays in game mode Regular.
  GameManager::instance->gamemode = GameMode::CH_Special;
  ASSERT_TRUE(word_card(0).cardButton->press());
  run(3);
  EXPECT_TRUE(logged("SetlevelByCountWord 7"));
  EXPECT_EQ(GameManager::current_mode(), GameMode::Regular);
  EXPECT_TRUE(level().isWordLevel);
  EXPECT_EQ(level().currentLevelNum, 7);
  EXPECT_EQ(store().get_int("Level", -1), 7);
  EXPECT_EQ(GameManager::instance->CurrentLevelManager.get(), LevelManagerWordMode::Instance.get());
  tap(item(0));
  run(0.5);
  EXPECT_EQ(store().get_int("WordLevelProgress_0", -1), 1);
  EXPECT_EQ(store().get_int("Level_Progress_1", -1), 0);
  EXPECT_FALSE(store().has_key("Level_Progress_7"));
}

TEST_F(WordModeTest, AWordLevelWithoutItsFileLogsOnceAndLeavesThePlayerOnTheWordList) {
  store().set_int("WordLevelUnlocked_", 1);
  open_word_tab();
  set_mark();
  ASSERT_TRUE(word_card(1).cardButton->press());
  run(0.5);
  int lines = 0;
  for (const auto& line : ring->since(mark)) lines += line.text.find("word_gone") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(logged("Level resource levels/word_gone was not found"));
  EXPECT_TRUE(GameManager::instance->IsMainMenuState());
  EXPECT_TRUE(bar().HomeUIPanels->active_self());
  EXPECT_FALSE(bar().loadingPanel->active_self());
  EXPECT_TRUE(words().game_object().active_in_hierarchy());
}

TEST_F(WordModeTest, TheWordTabMarksItsFirstOpeningOnlyAfterTheFirstLevelIsDone) {
  for (const int first_done : {0, 1}) {
    SCOPED_TRACE(first_done);
    store().delete_all();
    store().set_int("Level0Completed", first_done);
    set_mark();
    open_word_tab();
    EXPECT_EQ(store().get_int("1stTimeForWordLevel", -1), first_done == 1 ? 1 : -1);
    EXPECT_TRUE(event_sent("Mode_Words"));
  }
}

}  // namespace
}  // namespace game_test
