// What runs alongside the finds: the appreciation popup that paces interstitials, the mission
// counter of finds, the level analytics of each mode, and the frame animation of items.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/device/application.hpp"
#include "engine/device/wall_clock.hpp"
#include "game/play/env_object_to_find.hpp"
#include "game/play/sprite_renderer_data.hpp"
#include "game/rewards/currency_animation_handler.hpp"
#include "sdk/remote_config/firebase_remote_config.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace game_test {
namespace {

class LevelPacingTest : public GameTest {
 protected:
  // A find a minute after the one before, so the interstitial cool-down has always passed.
  void find(engine::GameObject* item) {
    engine.service<engine::WallClock>().advance(std::chrono::seconds(60));
    tap(item);
  }
};

TEST_F(LevelPacingTest, ThePopupShowsEveryFourthFindButNotOnAFindThatCompletesTheArea) {
  store().set_int("ItemCoutForFirstAd", 30);  // well past the first-ad count
  play_cutie_pie();
  level().maxHiddenObjectToFound = 5;  // room for four finds before the area completes
  for (std::size_t i : {0u, 1u, 2u}) find(item(i));
  EXPECT_FALSE(bar().Appericiatepanel->active_self());
  EXPECT_EQ(level().objectCounterForAds, 3);
  // The fourth find leaves one item to find (no new area opens before the threshold of 5).
  level().CheckNextArea();  // opens area 1 so a fourth item exists
  level().maxHiddenObjectToFound = 5;
  find(item(3));
  EXPECT_TRUE(bar().Appericiatepanel->active_self());
  EXPECT_EQ(bar().ApperText->text, "Only 1 are left to be found to unlock next area.");
  EXPECT_EQ(level().objectCounterForAds, 0);
  EXPECT_FLOAT_EQ(store().get_float("AppericiatePanelFill"), 0.2f);
  run(3.1);
  EXPECT_FALSE(bar().Appericiatepanel->active_self());

  // Four more finds, the last of them completing the area: no popup.
  level().objectCounterForAds = 3;
  level().maxHiddenObjectToFound = 5;
  find(item(4));
  EXPECT_FALSE(bar().Appericiatepanel->active_self());
  EXPECT_EQ(level().objectCounterForAds, 4);
}

TEST_F(LevelPacingTest, NoPopupBeforeTheTwentiethFindSinceInstallOrWithoutNetwork) {
  store().set_int("ItemCoutForFirstAd", 15);
  play_cutie_pie();
  level().objectCounterForAds = 10;
  level().maxHiddenObjectToFound = 50;
  find(item(0));  // the 16th find since install
  EXPECT_FALSE(bar().Appericiatepanel->active_self());
  store().set_int("ItemCoutForFirstAd", 40);
  engine.service<engine::Application>().set_internet_reachability(engine::NetworkReachability::NotReachable);
  find(item(1));
  EXPECT_FALSE(bar().Appericiatepanel->active_self());
  engine.service<engine::Application>().set_internet_reachability(
      engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  find(item(2));
  EXPECT_TRUE(bar().Appericiatepanel->active_self());
}

// The 19th find since install restarts the interstitial cool-down, so the 20th, the first that
// may show the popup, shows it only once the cool-down has run again from the 19th.
TEST_F(LevelPacingTest, TheCoolDownRestartsAtTheNineteenthFindAndThePopupMayComeAtTheTwentieth) {
  constexpr int cool_down = 1000;
  engine.service<sdk::FirebaseRemoteConfig>().set_defaults({{"SDK_adTimerInter", cool_down}}, {});
  play_cutie_pie();
  level().CheckNextArea();  // area 1 too, for items enough
  level().OpenNextArea();
  run(2.1);
  std::size_t next = 0;
  for (const int seconds_after_the_nineteenth : {cool_down - 1, cool_down + 1}) {
    SCOPED_TRACE(seconds_after_the_nineteenth);
    auto& clock = engine.service<engine::WallClock>();
    store().set_int("ItemCoutForFirstAd", 18);
    level().objectCounterForAds = 10;
    level().maxHiddenObjectToFound = 50;
    FirebaseManager::setTime1ForAds();  // a cool-down under way when the 19th find comes
    clock.advance(std::chrono::seconds(cool_down / 2));
    tap(item(next++));  // the 19th
    EXPECT_FALSE(bar().Appericiatepanel->active_self());
    clock.advance(std::chrono::seconds(seconds_after_the_nineteenth));
    tap(item(next++));  // the 20th
    EXPECT_EQ(bar().Appericiatepanel->active_self(), seconds_after_the_nineteenth > cool_down);
    bar().CloseAppericiation();
  }
}

TEST_F(LevelPacingTest, TheFifthPopupFillsTheTicketMeterAndPaysATicket) {
  store().set_int("ItemCoutForFirstAd", 30);
  store().set_float("AppericiatePanelFill", 0.8f);
  play_cutie_pie();
  level().objectCounterForAds = 3;
  level().maxHiddenObjectToFound = 50;
  find(item(0));
  EXPECT_TRUE(bar().Appericiatepanel->active_self());
  // A ticket image flies to the ticket counter and pays when it lands.
  const double lands = frame + CurrencyAnimationHandler::payment_delay(1);
  run(lands - 0.05);
  auto& flights = *CurrencyAnimationHandler::instance;
  EXPECT_TRUE(std::any_of(flights.Tickets.begin(), flights.Tickets.end(),
                          [](const auto& image) { return image && image->game_object().active_self(); }));
  EXPECT_EQ(store().get_int("Tickets"), 0);
  run(0.1);
  EXPECT_EQ(store().get_int("Tickets"), 1);
  EXPECT_EQ(bar().ticketFill->fill_amount(), 0);
  EXPECT_FLOAT_EQ(store().get_float("AppericiatePanelFill"), 0);
  EXPECT_FALSE(store().has_unsaved_changes());
  // The meter's delayed fill from the find must not fill it again after the reset.
  run(2.5);
  EXPECT_EQ(bar().ticketFill->fill_amount(), 0);
}

// A kill while the ticket flew leaves the meter full in the store: the next popup pays it and
// closes as usual.
TEST_F(LevelPacingTest, AMeterLeftFullPaysItsTicketAtTheNextPopup) {
  store().set_int("ItemCoutForFirstAd", 30);
  store().set_float("AppericiatePanelFill", 1);
  play_cutie_pie();
  EXPECT_EQ(bar().ticketFill->fill_amount(), 0);
  level().objectCounterForAds = 3;
  level().maxHiddenObjectToFound = 50;
  find(item(0));
  EXPECT_TRUE(bar().Appericiatepanel->active_self());
  run(1);
  EXPECT_EQ(store().get_int("Tickets"), 1);
  EXPECT_FLOAT_EQ(store().get_float("AppericiatePanelFill"), 0);
  run(2.1);
  EXPECT_FALSE(bar().Appericiatepanel->active_self());
}

TEST_F(LevelPacingTest, EveryTenthFindOfTheNewestLevelIsAMissionEvent) {
  store().set_int("CollectedObjectsCountEvent_2", 19);
  store().set_int("TotalRegularLevelCompleted", 2);  // level 1 is the newest
  play_cutie_pie();
  find(item(0));
  EXPECT_EQ(store().get_int("CollectedObjectsCountEvent_2"), 20);
  EXPECT_TRUE(event_sent("LVL2_20"));
  EXPECT_TRUE(logged("completed Event Level_2 Mission_20"));
  EXPECT_TRUE(logged("Started Event Level_2 Mission_21"));
}

TEST_F(LevelPacingTest, AnOlderLevelSendsNoMissionEvents) {
  store().set_int("CollectedObjectsCountEvent_2", 19);
  store().set_int("TotalRegularLevelCompleted", 5);
  play_cutie_pie();
  find(item(0));
  EXPECT_EQ(store().get_int("CollectedObjectsCountEvent_2"), 20);
  EXPECT_FALSE(event_sent("LVL2_20"));
  EXPECT_FALSE(logged("Mission_20"));
}

TEST_F(LevelPacingTest, StartAndCompletionEventsOfEachMode) {
  play_cutie_pie();
  struct Case {
    GameMode mode;
    int level;
    bool word;
    const char* start;
    const char* complete;
  };
  const Case cases[] = {
      {GameMode::Regular, 4, false, "LVL5_S", "LVL5_C"},
      {GameMode::Regular, 9, true, "WORD_LVL3_S", "WORD_LVL3_C"},
      {GameMode::Ch_Hard, 0, false, "CHHR_LVL1_S", "CHHR_LVL1_C"},
      {GameMode::CH_Special, 2, false, "CHSP_LVL3_S", "CHSP_LVL3_C"},
  };
  for (const Case& c : cases) {
    GameManager::instance->gamemode = c.mode;
    level().isWordLevel = c.word;
    store().set_int("Level", c.level);
    level().SetStartFBEvent();
    level().SetCompEvent();
    EXPECT_TRUE(event_sent(c.start)) << c.start;
    EXPECT_TRUE(event_sent(c.complete)) << c.complete;
  }
}

TEST_F(LevelPacingTest, ChallengeCompletionRaisesTheUnlockedCountButNeverLowersIt) {
  play_cutie_pie();
  GameManager::instance->gamemode = GameMode::Ch_Hard;
  store().set_int("Level", 3);
  level().SetCompEvent();
  EXPECT_EQ(store().get_int("Ch_Hard_MaxPlayed"), 5);
  store().set_int("Level", 0);
  level().SetCompEvent();
  EXPECT_EQ(store().get_int("Ch_Hard_MaxPlayed"), 5);
  EXPECT_EQ(store().get_int("Ch_Sp_MaxPlayed", 1), 1);
}

TEST_F(LevelPacingTest, AHardLevelEndsAtItsThresholdWithoutOpeningAnotherArea) {
  store().set_int("TutorialPlayed", 1);
  load_game_play();
  GameManager::instance->gamemode = GameMode::Ch_Hard;
  auto& starter = *SimpleLevels_LevelManager::Instance;
  GameManager::instance->SetGamePlayState();
  starter.SetlevelByCount_LevelManager_Simple(1);  // the hard mode's own starter does this
  run(3.5);
  ASSERT_EQ(level().maxHiddenObjectToFound, 2);
  EXPECT_EQ(store().get_int("Level"), 1);
  tap(item(0));
  tap(item(1));
  EXPECT_TRUE(event_sent("CHHR_LVL2_C"));
  EXPECT_EQ(holder().AreaUnlockedTill, 0);
  EXPECT_FALSE(bar().NewAreaPanle->active_self());
  EXPECT_EQ(store().get_int("Level_Progress_1"), 0);
  EXPECT_FALSE(store().has_key("Fixture_Area0_teddy0_IsTaken"));
  EXPECT_EQ(store().get_int("Level: 1 : teddyCollected"), 2);
  run(1.1);
  EXPECT_TRUE(GameManager::instance->IsLevelCompleteState()) << to_string(GameManager::instance->gamestate);
}

TEST_F(LevelPacingTest, AnimatedItemsSwitchFramesAndEntriesWithoutFramesAreDropped) {
  store().set_int("Level1LatestUnlockedArea", 2);
  play_cutie_pie();
  ASSERT_EQ(holder().spriteRendererDataList.size(), 1u);  // the teddy listed without frames is gone
  auto* star = holder().spriteRendererDataList[0].get();
  const auto& frames = star->ObjectsProperties;
  EXPECT_GE(frames.duration, 0.75f);
  EXPECT_LE(frames.duration, 1.25f);
  const auto* renderer = star->game_object().get_component<engine::world::SpriteRenderer>();
  int switches = 0;
  for (int i = 0; i < 180; ++i) {  // three seconds
    const int index = frames.currentSpriteIndex;
    engine.step(frame);
    if (frames.currentSpriteIndex != index) {
      ++switches;
      EXPECT_EQ(renderer->sprite, frames.sprites[static_cast<std::size_t>(frames.currentSpriteIndex)]);
    }
  }
  EXPECT_GE(switches, 2);
  EXPECT_LE(switches, 4);
}

TEST(SpriteRendererDataTest, FramesCycleAndAnEmptyListStaysPut) {
  SpriteRendererData data;
  data.SwitchSprite();  // nothing to show: no change, no fault
  EXPECT_EQ(data.currentSpriteIndex, 0);
  for (const char* name : {"a", "b", "c"})
    data.sprites.push_back(std::make_shared<engine::Sprite>(engine::Sprite{name}));
  data.duration = 0.5f;
  data.UpdateElapsedTime(0.4f);
  EXPECT_FALSE(data.HasElapsed());
  data.UpdateElapsedTime(0.1f);
  EXPECT_TRUE(data.HasElapsed());
  for (int expected : {1, 2, 0}) {
    data.SwitchSprite();
    EXPECT_EQ(data.currentSpriteIndex, expected);
    EXPECT_EQ(data.elapsedTime, 0);
  }
}

}  // namespace
}  // namespace game_test
