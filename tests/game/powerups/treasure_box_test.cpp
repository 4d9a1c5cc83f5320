// The treasure box of a level: when it shows, what a tap offers, and what a finished video grants.
#include "game/powerups/treasure_box.hpp"

#include <gtest/gtest.h>

#include "game/powerups/in_game_rewarded_items_manager.hpp"
#include "tests/game/powerups/power_up_fixture.hpp"

namespace game_test {
namespace {

// Starts a level through the shared fixture, hangs a box with a hidden chest in it and steps one
// frame so that the box can decide whether to show. A tap on the chest opens the one offer panel,
// which holds the offered power-up as an index. The panel's button leads to a video, and its
// finish pays that power-up into the settings store. The checks read the store, the log and the
// active flags, so the steps in between have to run in this order.
class TreasureBoxTest : public PowerUpTest {
 protected:
  // A holder with its chest hidden, as the level resources have it.
  void add_treasure() {
    // The batch lasts until this method returns, so the box has its chest assigned before the
    // batch closes.
    engine::Engine::Batch batch(engine);
    holder_object = engine.create("TreasureBox", &holder().game_object());
    chest = engine.create("Chest", holder_object);
    chest->add_component<TreasureBox_OnClick>();
    chest->set_active(false);
    pickable = holder_object->add_component<TreasureBox_Pickable>();
    pickable->treasureboxObjToEnable = chest;
  }
  InGameRewardedItemsManager& offer_panel() { return *InGameRewardedItemsManager::instance; }
  void tap_chest() { tap(chest); }

  engine::GameObject* holder_object = nullptr;
  engine::GameObject* chest = nullptr;
  TreasureBox_Pickable* pickable = nullptr;
};

TEST_F(TreasureBoxTest, BeforeThePowerUpsAreTaughtTheBoxKeepsItsStateWhateverTheFindsSay) {
  store().set_int("CompassTutorialPlayed", 0);
  Orvanta::Instance();
  play_cutie_pie();
  add_treasure();
  engine.step(frame);
  EXPECT_FALSE(chest->active_self());
  // The flag follows the chest: it stays false while nothing was shown and turns true with the
  // find that shows it.
  EXPECT_FALSE(pickable->once);
  tap(item(0));
  EXPECT_FALSE(chest->active_self());

  store().set_int("CompassTutorialPlayed", 1);  // taught meanwhile: the next find shows it
  tap(item(1));
  EXPECT_TRUE(chest->active_self());
  EXPECT_TRUE(pickable->once);
}

TEST_F(TreasureBoxTest, AfterThePowerUpsAreTaughtTheBoxShowsWithItsLevel) {
  play_with(0, 0);
  add_treasure();
  engine.step(frame);
  EXPECT_TRUE(chest->active_self());
  EXPECT_TRUE(logged("Treasure box value when treasure obj are Active1"));
}

TEST_F(TreasureBoxTest, ATapOffersOnePowerUpASecondTapWhileOpenDoesNothingAndTheBoxStays) {
  play_with(0, 0);
  add_treasure();
  engine.step(frame);
  set_mark();
  tap_chest();
  EXPECT_TRUE(shown(offer_panel().ItemPickablePanel));
  EXPECT_TRUE(logged("Clicking Item Rewarded"));
  EXPECT_FALSE(bar().crossImg->active_self()) << "a tap on the box is no miss";
  const int offered = offer_panel().RandomReward;
  // Asserted, since the number indexes the three icon sprites below.
  ASSERT_GE(offered, 0);
  ASSERT_LT(offered, 3);
  EXPECT_EQ(offer_panel().icon_Image->sprite_name(),
            offer_panel().iconSprites[static_cast<std::size_t>(offered)]);

  // The first tap logged the same text, so without a new mark the check after the second tap would
  // find that older entry.
  set_mark();
  tap_chest();
  EXPECT_FALSE(logged("Clicking Item Rewarded"));
  offer_panel().NoThanksButton();
  EXPECT_FALSE(shown(offer_panel().ItemPickablePanel));
  tap_chest();
  EXPECT_TRUE(shown(offer_panel().ItemPickablePanel));
  EXPECT_TRUE(chest->active_self());
}

TEST_F(TreasureBoxTest, EachOfferedPowerUpIsGrantedByAFinishedVideoOnly) {
  play_with(0, 0);
  struct Case {
    int offered;
    const char* key;
    const char* event;
  };
  for (const Case& c :
       {Case{0, "COMPASS", "InGameTreasureBox_Compass"}, Case{1, "MAGNIFIER", "InGameTreasureBox_Magnifier"},
        Case{2, "TIMER", "InGameTreasureBox_Timer"}}) {
    offer_panel().SetTreasureboxRewardedPanel();
    // Overwrites whatever the panel drew, so all three power-ups are covered whatever the random
    // source gives.
    offer_panel().RandomReward = c.offered;
    offer_panel().OnRewardedButton_Click();
    ASSERT_TRUE(offer_panel().collectionButton->press());
    ASSERT_TRUE(ad_showing()) << c.key;
    // Closed before its end: nothing is paid and the panel stays open, so the same offer can be
    // tried again below.
    close_ad();
    run(0.6);
    EXPECT_EQ(store().get_int(c.key), 0) << c.key;
    EXPECT_TRUE(shown(offer_panel().ItemPickablePanel));
    ASSERT_TRUE(offer_panel().collectionButton->press());
    ASSERT_TRUE(ad_showing()) << c.key;
    finish_ad();
    engine.step(frame);
    EXPECT_EQ(store().get_int(c.key), 1) << c.key;
    EXPECT_TRUE(event_sent(c.event)) << c.event;
    EXPECT_FALSE(shown(offer_panel().ItemPickablePanel));
    run(0.6);
  }
  // The timer was granted once, in the last case, and the badge has to follow that count without a
  // reload.
  EXPECT_EQ(TimerManager::instance->Notif_Timer_Count_Gp_Txt->text, "1")
      << "shown on the time button's badge";
}

}  // namespace
}  // namespace game_test
