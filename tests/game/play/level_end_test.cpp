// The end of a level on the real level screen: the completion delay, the screens it switches,
// the coin burst, faults inside its steps, the game-over path and the ways home.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/core/game_currency_handler.hpp"
#include "game/play/game_over_manager.hpp"
#include "game/play/level_complete_manager.hpp"
#include "game/play/ui_manager.hpp"
#include "game/rewards/currency_animation_handler.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace game_test {
namespace {

// Brings a level to its end by finding its items or by calling the completion, game-over and home
// functions directly, then steps time to just before and just after a delay runs out. The checks
// compare the game state, the active flags of the screens and the stored counters. An ending is a
// request that waits, and the state it meets when its delay runs out decides whether it applies.
// The order of the requests and the seconds between them therefore matter as much as the calls
// themselves.
class LevelEndTest : public GameTest {
 protected:
  // Finds every item of the fixture level, opening each area as its panel asks.
  void finish_level() {
    // Two finds meet each of the thresholds 2, 4 and 6, so the sixth find ends the level. Item 4
    // stays untouched, because the level has seven items and does not need them all. The 2.1
    // seconds after each opening let the camera land, since touch input is off while it flies.
    tap(item(0));
    tap(item(1));
    level().OpenNextArea();
    run(2.1);
    tap(item(2));
    tap(item(3));
    level().OpenNextArea();
    run(2.1);
    tap(item(5));
    tap(item(6));
  }
  UIManager& screens() { return *UIManager::instance; }
  // A Ref to a destroyed object reads as false, so a screen that is gone counts as not shown
  // instead of being dereferenced.
  bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->active_self(); }
  int burst_coins_shown() {
    // The coins stay in the pool's list whether or not they fly, so the active ones are counted
    // rather than the list's size.
    int n = 0;
    for (const auto& coin : CurrencyAnimationHandler::instance->Coins)
      if (coin && coin->game_object().active_self()) ++n;
    return n;
  }
};

TEST_F(LevelEndTest, TheLastFindShowsTheCompleteScreenOneSecondLaterWithItsSoundAndCoinBurst) {
  store().set_int("Sound", 1);
  // Any value other than 1 would do here: completion has to bring it back to 1.
  store().set_int("LevelAttemptRate", 4);
  play_cutie_pie();
  finish_level();
  set_mark();
  // 0.95 seconds stops just short of the one-second delay and the next 0.1 crosses it, at 1.05. A
  // longer first step would lose the check that play goes on until then.
  run(0.95);
  EXPECT_TRUE(GameManager::instance->IsGamePlayState());
  EXPECT_FALSE(shown(screens().LevelCompleteDialogue));

  run(0.1);
  EXPECT_TRUE(GameManager::instance->IsLevelCompleteState());
  EXPECT_EQ(store().get_int("LevelAttemptRate"), 1);
  EXPECT_TRUE(shown(screens().LevelCompleteDialogue));
  EXPECT_FALSE(shown(screens().GamePlayDialogue));
  EXPECT_FALSE(shown(screens().MainMenuDialogue));
  EXPECT_TRUE(logged("Sound played: level_win"));
  EXPECT_EQ(burst_coins_shown(), CurrencyAnimationHandler::coin_pool_size);
  // The coins leave one stagger apart, so the wait covers the starts of the whole pool plus 1.1
  // seconds for the last coin to land.
  run(CurrencyAnimationHandler::image_stagger * CurrencyAnimationHandler::coin_pool_size + 1.1);
  EXPECT_EQ(burst_coins_shown(), 0);
  // Six finds, one coin each, whatever the burst showed.
  EXPECT_EQ(store().get_int("Coins"), 6);
}

TEST_F(LevelEndTest, ASecondRequestWithinTheDelayRestartsItAndTheScreenShowsOnce) {
  play_cutie_pie();
  int shows = 0;
  auto& complete = *LevelCompleteManager::instance;
  complete.levelCompleteFuncEvent.add([&] { ++shows; });
  complete.LevelComplete(1);
  // The first request would fire at 1.0 and the second, made at 0.5, fires at 1.5. The check at
  // 1.4 proves that the first was dropped, and the one at 1.6 that the second ran once.
  run(0.5);
  complete.LevelComplete(1);
  run(0.9);
  EXPECT_EQ(shows, 0);
  run(0.2);
  EXPECT_EQ(shows, 1);
  complete.LevelComplete(1);  // no longer playing: nothing applies again
  run(1.2);
  EXPECT_EQ(shows, 1);
}

TEST_F(LevelEndTest, AFaultInAStepIsLoggedAndTheStateAlreadySetStays) {
  store().set_int("Sound", 1);
  play_cutie_pie();
  auto& complete = *LevelCompleteManager::instance;
  // The listener throws after the state and the attempt rate are set but before the win sound.
  // Sound is switched on above so that its missing log line can only mean that the later steps
  // were skipped.
  complete.levelCompleteFuncEvent.add([] { throw std::runtime_error("screen missing"); });
  set_mark();
  complete.LevelComplete(0.5f);
  run(0.6);
  EXPECT_TRUE(GameManager::instance->IsLevelCompleteState());
  EXPECT_EQ(store().get_int("LevelAttemptRate"), 1);
  bool error_logged = false;
  for (const auto& line : ring->since(mark))
    error_logged |=
        line.level == engine::log::Level::Error && line.text.find("screen missing") != std::string::npos;
  EXPECT_TRUE(error_logged);
  EXPECT_FALSE(logged("Sound played: level_win"));
  run(0.5);  // the game keeps running
}

TEST_F(LevelEndTest, GameOverFailsTheLevelOnlyWhenItHasNotEnded) {
  play_cutie_pie();
  GameManager::instance->gamemode = GameMode::Ch_Hard;
  auto& over = *GameOverManager::instance;
  // Game over takes the given two seconds plus one more, so it is due at 3. The completion asked
  // for at 1 lands at 1.5, and the run ends at 4, well after the game over had its chance to
  // apply.
  over.GameOver(2);
  run(1);
  LevelCompleteManager::instance->LevelComplete(0.5f);
  run(3);
  EXPECT_TRUE(GameManager::instance->IsLevelCompleteState());
  EXPECT_FALSE(shown(screens().GameOverDialogueHard));

  // Putting the same scene back into play gives the second request a level that has not ended. Now
  // 2.9 seconds is still too early and 3.1 is past the due time; the attempt rate goes up from 2
  // to 3, where a completion would have set it to 1.
  GameManager::instance->SetGamePlayState();
  store().set_int("LevelAttemptRate", 2);
  over.GameOver(2);
  run(2.9);
  EXPECT_TRUE(GameManager::instance->IsGamePlayState());
  run(0.2);
  EXPECT_TRUE(GameManager::instance->IsGameOverState());
  EXPECT_EQ(store().get_int("LevelAttemptRate"), 3);
  EXPECT_TRUE(shown(screens().GameOverDialogueHard));
  EXPECT_FALSE(shown(screens().GameOverDialogueSP));
}

TEST_F(LevelEndTest, ALevelCompletedDuringGameOversExtraSecondIsNotFailed) {
  play_cutie_pie();
  GameOverManager::instance->GameOver(1);
  // With a delay of 1 the game over is due at 2, so 1.5 falls inside its extra second. The state
  // has to be checked again at the end of that second, not only when the first delay is over.
  run(1.5);
  LevelCompleteManager::instance->LevelComplete(0);
  run(1);
  EXPECT_TRUE(GameManager::instance->IsLevelCompleteState());
}

TEST_F(LevelEndTest, HomeFromTheLevelRemovesItShowsHomeAndKeepsItsFinds) {
  play_cutie_pie();
  tap(item(0));
  run(1.5);
  // The Ref is taken before going home because it turns false once the level object is destroyed,
  // which is how the removal is observed below.
  engine::Ref<engine::GameObject> loaded = GameManager::instance->CurrentLevelManager->LevelParent;
  ASSERT_TRUE(loaded);
  bar().BackToHome();
  run(0.1);
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(bar().HomeUIPanels->active_self());
  EXPECT_TRUE(bar().lowerBar_Buttons->active_self());
  EXPECT_FALSE(shown(screens().GamePlayDialogue));
  EXPECT_TRUE(event_sent("Home"));
  EXPECT_EQ(store().get_int("totalHiddenObjectsFound Level 1"), 1);
  EXPECT_EQ(store().get_int("Coins"), 1);
}

TEST_F(LevelEndTest, HomeFromTheCompleteScreenRemovesTheLevelAndShowsHome) {
  play_cutie_pie();
  GameManager::instance->gamemode = GameMode::Ch_Hard;
  set_mark();
  bar().BackToHomeForNext();
  run(0.1);
  EXPECT_TRUE(logged("destroying "));
  EXPECT_TRUE(bar().HomeUIPanels->active_self());
  EXPECT_FALSE(shown(screens().LevelCompleteDialogue));
}

// The balances stay in sight on the complete screen; the level's "Find them!" header slides away
// there and is back when the player starts another level from home.
TEST_F(LevelEndTest, TheCompleteScreenKeepsTheCoinHeaderAndTheNextLevelGetsItsTitleBack) {
  play_cutie_pie();
  finish_level();
  run(1.1);
  ASSERT_TRUE(GameManager::instance->IsLevelCompleteState());
  // Plain pointers are enough here: both headers belong to the level screen, which outlives the
  // level that BackToHomeForNext removes.
  auto* coins = screens().CoinTextParent.get();
  auto* title = screens().GamePlayLevelNumberParent.get();
  run(1.1);
  EXPECT_TRUE(coins->game_object().active_in_hierarchy());
  EXPECT_NEAR(coins->anchored_position.y, UIManager::header_shown_y, 0.01);
  EXPECT_NEAR(title->anchored_position.y, UIManager::header_hidden_y, 0.01);

  bar().BackToHomeForNext();
  run(0.5);
  EXPECT_FALSE(coins->game_object().active_in_hierarchy());  // the home screen shows its own
  SimpleLevels_LevelManager::Instance->SetlevelByCountSimple(1);  // played again
  run(1.1);
  EXPECT_TRUE(title->game_object().active_in_hierarchy());
  EXPECT_NEAR(title->anchored_position.y, UIManager::header_shown_y, 0.01);
  EXPECT_TRUE(coins->game_object().active_in_hierarchy());
}

// The home screen covers the level screen without hiding it: the level's headers must not show
// over the home list when a run opens on it.
TEST_F(LevelEndTest, TheFirstHomeScreenOfARunShowsNoLevelHeaders) {
  store().set_int("TutorialPlayed", 1);
  load_game_play();
  run(0.5);
  // Home has to be up first, or hidden headers would prove nothing. The checks use
  // active_in_hierarchy because a header can be active itself while a parent hides it.
  ASSERT_TRUE(bar().HomeUIPanels->active_in_hierarchy());
  EXPECT_FALSE(screens().CoinTextParent->game_object().active_in_hierarchy());
  EXPECT_FALSE(screens().GamePlayLevelNumberParent->game_object().active_in_hierarchy());
}

TEST_F(LevelEndTest, HeadersHideAtCreationAndSlideInOverOneSecond) {
  play_cutie_pie();
  auto* header = screens().CoinTextParent.get();
  ASSERT_NE(header, nullptr);
  EXPECT_NEAR(header->anchored_position.y, UIManager::header_shown_y, 0.01);
  // The hidden position has the larger y, so the header moves up and out. At 0.5 seconds it must
  // lie strictly between both ends, which a jump would fail, and at 1.1 it must have arrived.
  screens().SetGameOverUI();
  run(0.5);
  const float halfway = header->anchored_position.y;
  EXPECT_GT(halfway, UIManager::header_shown_y);
  EXPECT_LT(halfway, UIManager::header_hidden_y);
  run(0.6);
  EXPECT_NEAR(header->anchored_position.y, UIManager::header_hidden_y, 0.01);
}

TEST_F(LevelEndTest, CoinsNeverFallBelowZeroAndTheHeaderFollowsTheStore) {
  play_cutie_pie();
  auto& coins = *GameCurrencyHandler::instance;
  struct Case {
    int stored, add, expected;
  };
  // 5 - 8 would give -3 and is held at 0. 2147483647 is the largest int, so adding 5 must stay
  // there instead of wrapping to a negative balance.
  for (const Case& c : {Case{5, -8, 0}, Case{60, 1, 61}, Case{0, 0, 0}, Case{2147483647, 5, 2147483647}}) {
    store().set_int("Coins", c.stored);
    coins.AddToCoins(c.add);
    EXPECT_EQ(store().get_int("Coins"), c.expected) << c.stored << " + " << c.add;
    EXPECT_EQ(coins.Coins, c.expected);
    EXPECT_EQ(screens().CoinText->text, std::to_string(c.expected));
  }
  // The balance was set without a save, so a clean store shows that AddToCoins saves by itself.
  EXPECT_FALSE(store().has_unsaved_changes());
  store().set_int("Tickets", 2);
  level().AddTickets();
  EXPECT_EQ(store().get_int("Tickets"), 3);
  EXPECT_EQ(screens().TicketText->text, "3");
}

}  // namespace
}  // namespace game_test
