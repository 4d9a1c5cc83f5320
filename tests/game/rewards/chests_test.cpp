// Chests and slots: the kind draw and its tie order, slot keys apart from the mission bar's,
// a new chest waiting for a free slot, and a slot's countdown from press to "Complete".
#include <cmath>
#include <limits>

#include "engine/ui/canvas.hpp"
#include "game/powerups/power_up_counts.hpp"
#include "game/powerups/timer_compass.hpp"
#include "game/rewards/chest_manager.hpp"
#include "game/rewards/level_end_chest.hpp"
#include "game/rewards/unpaid_rewards.hpp"
#include "tests/game/rewards/timed_fixture.hpp"

namespace {

using namespace std::chrono;

// Checks how a chest is drawn, stored, placed in one of four slots, timed and paid out. A drawn
// chest waits in the store as "NewChest", its kind plus one, until the row of slots is shown and a
// free slot takes it. Pressing the slot then saves a countdown under the slot's id, and later
// frames compare it with the clock. The tests share state through the settings store, so they
// write keys first and show the row afterwards. Rewards that were not yet paid are kept there too,
// as text.
TEST(ChestKindDraw, TheNearestValueWinsAndTiesGoToTheCheaperChest) {
  const ChestGiven_and_availbility_Checker checker;  // copper 0.2, silver 0.5, gold 0.9
  struct Case {
    float r;
    int kind;
  };
  // The borders lie halfway between neighbours: 0.35 is 0.15 from both copper and silver and stays
  // copper, while 0.7 is 0.2 from both silver and gold and stays silver. 0.71 is 0.21 from silver
  // but 0.19 from gold, so gold wins.
  for (const auto& c : {Case{0.f, 0}, Case{0.35f, 0}, Case{0.3501f, 1}, Case{0.5f, 1}, Case{0.7f, 1}, Case{0.71f, 2},
                        Case{1.f, 2}})
    EXPECT_EQ(nearest_chest_kind(c.r, checker), c.kind) << c.r;
  // All three are 0.4 away from 0.9, so the first and cheapest kind is kept.
  ChestGiven_and_availbility_Checker same{0, 0.5f, 0.5f, 0.5f};
  EXPECT_EQ(nearest_chest_kind(0.9f, same), 0);
  // A comparison with NaN is false, so a damaged copper value must not end up as the nearest. Of
  // the other two, silver is 0.1 away from 0.6 and gold 0.3.
  ChestGiven_and_availbility_Checker broken{0, std::numeric_limits<float>::quiet_NaN(), 0.5f, 0.9f};
  EXPECT_EQ(nearest_chest_kind(0.6f, broken), 1);
}

TEST(ChestSlotKeys, NoSlotCountdownNamesAMissionBarChest) {
  // The mission bar keeps the state of its two chests under these names in the same store, so a
  // slot with either name would overwrite that state.
  for (int id : chest_slot_ids) {
    const auto key = chest_countdowns.record_key(id);
    EXPECT_NE(key, "Chest1");
    EXPECT_NE(key, "Chest2");
  }
}

class ChestSlotsTest : public timed_test::TimedTest {
 protected:
  ChestSlotsTest() {
    auto* row = engine.create("Row");
    // The row stays inactive while it is built, so the manager has all its slots, with their ids,
    // before it is first shown.
    row->set_active(false);
    manager = row->add_component<ChestManager>();
    for (int id : chest_slot_ids) {
      auto* slot = engine.create("Slot", row)->add_component<Slot>();
      slot->id = id;
      slot->manager = manager;
      manager->slots.push_back(slot);
    }
  }
  // Hiding first makes every call a real change to active, even when the row is already visible.
  // The frame afterwards lets the work of showing it run before anything is checked.
  void show_row() {
    manager->game_object().set_active(false);
    manager->game_object().set_active(true);
    frame();
  }
  Slot& slot(int index) { return *manager->slots[static_cast<std::size_t>(index)]; }

  ChestManager* manager = nullptr;
};

TEST_F(ChestSlotsTest, ANewChestWaitsUntilASlotIsFreeAndNoChestIsDrawnWhenAllFourAreTaken) {
  for (int i = 0; i < 4; ++i) {
    // Each pass leaves one gold chest waiting, and showing the row moves it into the next free
    // slot, so four passes fill the row.
    store().set_int("NewChest", 3);
    show_row();
  }
  EXPECT_EQ(store().get_int("totalEquipedSlots"), 4);
  store().set_int("NewChest", 1);
  show_row();
  // The fifth chest is neither lost nor placed: it keeps waiting in the store.
  EXPECT_EQ(store().get_int("NewChest"), 1);
  RandomizeChest draw;
  store().set_int("NewChest", 0);
  draw.ProbabilityCheck();
  EXPECT_EQ(store().get_int("NewChest"), 0);
  // Only the stored count is lowered, while the slots themselves stay full. The same draw object
  // has to read the count again at its next check.
  store().set_int("totalEquipedSlots", 3);
  draw.ProbabilityCheck();
  EXPECT_GE(store().get_int("NewChest"), 1);
}

TEST_F(ChestSlotsTest, PressingStartsTheCountdownOnceAndItCompletesAtItsTarget) {
  store().set_int("NewChest", 1);  // copper: fifteen minutes
  show_row();
  slot(0).selectChest();
  clock().advance(minutes{5});
  // Five of the fifteen minutes are gone. A second press that started over would show 00:15:00
  // below instead of ten minutes.
  slot(0).selectChest();  // pressed again: the countdown goes on
  frame();
  ASSERT_TRUE(slot(0)._Time);
  EXPECT_EQ(slot(0)._Time->GetRemainingTimeStringHours(), "00:10:00");
  // One second is left after this step, so the slot must not be ready yet.
  clock().advance(minutes{10} - seconds{1});
  frame();
  EXPECT_FALSE(slot(0).isReadytoUse);
  clock().advance(seconds{1});
  frame();
  EXPECT_TRUE(slot(0).isReadytoUse);
  EXPECT_EQ(store().get_int("ReadyToUse3"), 1);
  // Completion swaps the countdown record for the ready flag, both under slot id 3.
  EXPECT_FALSE(store().has_key("Chest3"));
}

TEST_F(ChestSlotsTest, AClockSetBackNeverStretchesACountdownPastItsChestsTime) {
  store().set_int("NewChest", 1);  // copper: fifteen minutes
  show_row();
  slot(0).selectChest();
  clock().advance(-seconds{1});  // within a second of slack: left as stored
  frame();
  EXPECT_EQ(slot(0)._Time->GetRemainingTimeStringHours(), "00:15:01");
  // Now a day and fifteen minutes would remain, more than a copper chest ever takes, so the
  // countdown is cut to fifteen minutes from the new time.
  clock().advance(-days{1});
  frame();
  EXPECT_EQ(slot(0)._Time->GetRemainingTimeStringHours(), "00:15:00");
  // The stored record is cut as well, otherwise a restart would bring the long countdown back.
  EXPECT_EQ(slot(0).GetChest(3)->GetRemainingTimeStringHours(), "00:15:00");
  // The corrected countdown fits its limit, so a further frame must not correct and log it again.
  frame();
  EXPECT_EQ(log_count("the clock went back"), 1);
}

TEST_F(ChestSlotsTest, AStoredSlotComesBackAfterARestartWithItsCountdownRunning) {
  // The keys end in the slot's id and ids start at 3, so id 4 is slot(1), id 5 is slot(2) and id 6
  // is slot(3).
  store().set_int("Slot4", 1);
  store().set_int("SlotChest4", 2);
  store().set_int("IsStarted4", 1);
  chest_countdowns.save(CountdownRecord(stored_time::now() + hours{2}), 4);
  store().set_int("SlotChest5", 9);  // damaged kind in a slot that holds nothing
  store().set_int("Slot6", 1);
  store().set_int("SlotChest6", 9);  // damaged kind in a slot that holds a chest
  show_row();
  EXPECT_TRUE(slot(1).isEquiped);
  EXPECT_EQ(slot(1).chestId, 2);
  ASSERT_TRUE(slot(1)._Time);
  EXPECT_EQ(slot(1)._Time->GetRemainingTimeStringHours(), "02:00:00");
  EXPECT_FALSE(slot(2).isEquiped);
  // An unknown kind does not empty a taken slot, it is just logged. The empty slot with the same
  // damage stays silent, which is why the log holds one entry.
  EXPECT_TRUE(slot(3).isEquiped);
  EXPECT_EQ(log_count("unknown chest kind 9"), 1);
  show_row();  // shown again: the chests are not placed twice
  EXPECT_EQ(log_count("unknown chest kind 9"), 1);
}

TEST_F(ChestSlotsTest, AChestStillMovingWhenTheRowIsHiddenIsInItsSlotWhenTheRowShowsAgain) {
  auto& row = manager->game_object();
  manager->StartSpawnPos = engine::ui::create_element(row, "Spawn");
  for (auto* s : manager->slots) s->chestPos = engine::ui::create_element(s->game_object(), "ChestPos");
  // One template for each of the three kinds, each building a bare element under the parent it is
  // given.
  manager->chesttoSelect.assign(3, engine::Prefab([](engine::Engine&, engine::GameObject* parent) {
    return &engine::ui::create_element(*parent, "Chest")->game_object();
  }));
  store().set_int("NewChest", 2);
  show_row();
  ASSERT_TRUE(slot(0).currentChest);
  EXPECT_EQ(slot(0).currentChest->parent(), &manager->StartSpawnPos->game_object());
  row.set_active(false);  // left for a level before the chest reached its slot
  // A second of frames passes while hidden, and then one frame after showing has to be enough: the
  // chest sits in its slot and does not start its way again.
  for (int i = 0; i < 60; ++i) frame();
  row.set_active(true);
  frame();
  EXPECT_EQ(slot(0).currentChest->parent(), &slot(0).chestPos->game_object());
  EXPECT_EQ(engine::ui::rect_of(slot(0).currentChest.get())->anchored_position, (engine::Vec2{0, 0}));
}

// The count decides whether new chests are drawn, so a stale 4 would block them although three
// slots are free. Both the stored count and the manager's copy are set to 1, and the second
// showing finds them equal and logs nothing.
TEST_F(ChestSlotsTest, AStoredSlotCountThatDriftedIsSetFromTheSlotsOnce) {
  store().set_int("totalEquipedSlots", 4);  // says full, yet every slot is empty
  store().set_int("Slot5", 1);
  store().set_int("SlotChest5", 1);
  show_row();
  EXPECT_EQ(store().get_int("totalEquipedSlots"), 1);
  EXPECT_EQ(manager->checker.totalEquipedSlots, 1);
  show_row();
  EXPECT_EQ(log_count("does not match"), 1);
}

class LevelEndChestTest : public timed_test::TimedTest {
 protected:
  LevelEndChestTest() {
    auto* screen = engine.create("Screen");
    chest = screen->add_component<LevelEndChest>();
    chest->looks = {{{"Copper Chest", {}}, {"Silver Chest", {}}, {"Gold Chest", {}}}};
    chest->chestName = engine.create("Name", screen)->add_component<engine::ui::Text>();
  }
  LevelEndChest* chest = nullptr;
};

TEST_F(LevelEndChestTest, ALevelGivesAChestUnlessTheSlotsAreFullAndAWaitingChestIsNeverReplaced) {
  struct Case {
    int waiting, taken;
    int kind;  // -2: whatever the draw gives
    // Expected "NewChest" afterwards, with -2 as filler where a draw decides it.
    int stored;
    const char* name;
  };
  // A waiting 2 is kind 1, as the stored number is one higher. Waiting 3 with four slots taken
  // still shows the gold chest, because full slots only stop a new draw. Waiting 9 is no chest
  // kind and counts as none, and seven taken counts as full.
  for (const auto& c : {Case{0, 0, -2, -2, ""}, Case{0, 3, -2, -2, ""}, Case{0, 4, -1, 0, "Chest slots full"},
                        Case{0, 7, -1, 0, "Chest slots full"}, Case{2, 0, 1, 2, "Silver Chest!"},
                        Case{3, 4, 2, 3, "Gold Chest!"}, Case{9, 0, -2, -2, ""}}) {
    store().set_int("NewChest", c.waiting);
    store().set_int("totalEquipedSlots", c.taken);
    // The log is not cleared between cases, so a draw shows as growth of this count.
    const int drawn_before = log_count("Random ");
    const int kind = chest->Present();
    const bool drew = log_count("Random ") > drawn_before;
    SCOPED_TRACE(testing::Message() << "waiting " << c.waiting << ", taken " << c.taken);
    if (c.kind == -2) {
      EXPECT_TRUE(drew);
      ASSERT_GE(kind, 0);
      ASSERT_LE(kind, 2);
      EXPECT_EQ(store().get_int("NewChest"), kind + 1);
      EXPECT_EQ(chest->chestName->text, chest->looks[static_cast<std::size_t>(kind)].name + "!");
    } else {
      EXPECT_FALSE(drew);
      EXPECT_EQ(kind, c.kind);
      EXPECT_EQ(store().get_int("NewChest"), c.stored);
      EXPECT_EQ(chest->chestName->text, c.name);
    }
  }
}

TEST_F(ChestSlotsTest, UnpaidRewardsAreKeptFromTheNextOneOnAndWhatDoesNotReadIsDroppedAndLogged) {
  const auto chests = standard_chests();
  const auto& gold = chests[2]->quantityOfReward;
  unpaid_rewards::keep(gold, 1);
  // The entries are type and amount, beginning at the index given. Index 0 was already paid and is
  // left out.
  EXPECT_EQ(store().get_string(unpaid_rewards::key), "2:2,3:2");
  // An index at the end means nothing is owed, so the key goes and the change is saved at once.
  unpaid_rewards::keep(gold, gold.size());
  EXPECT_FALSE(store().has_key(unpaid_rewards::key));
  EXPECT_FALSE(store().has_unsaved_changes());
  struct Case {
    const char* text;
    std::size_t rewards;
    int dropped;
  };
  // Each part must have a known type, a colon and a positive number that fits. In the fourth text
  // all five parts fail: negative, no number, no type, no amount, no colon. Two commas make two
  // empty parts, as nothing is counted after the last one.
  for (const auto& c : {Case{"0:150,1:1,2:3,3:4,4:5", 5, 0}, Case{"", 0, 0}, Case{"9:1,0:10", 1, 1},
                        Case{"0:-5,0:x,:3,0:,2", 0, 5}, Case{"0:99999999999999999999", 0, 1}, Case{",,", 0, 2}}) {
    ring->clear();
    EXPECT_EQ(unpaid_rewards::read(c.text).size(), c.rewards) << c.text;
    EXPECT_EQ(log_count("does not read"), c.dropped) << c.text;
  }
  store().set_string(unpaid_rewards::key, "0:150,3:1,7:7");
  EXPECT_EQ(unpaid_rewards::PayLeftOver(), 2);
  // The first call used up the stored text, so asking again pays nothing twice. Type 7 was dropped
  // and is in neither count.
  EXPECT_EQ(unpaid_rewards::PayLeftOver(), 0);
  EXPECT_EQ(store().get_int("Coins"), 150);
  EXPECT_EQ(store().get_int("TIMER"), 1);
}

TEST(ChestRewards, EachRewardPaysIntoItsOwnCount) {
  engine::Engine engine;
  auto& store = engine.service<engine::store::SettingsStore>();
  // The level's power-up buttons, whose badges follow the counts a chest pays into.
  auto* buttons = engine.create("PowerUps")->add_component<TimerCompass>();
  buttons->Notif_Cmps_Count_Gp_Txt = engine.create("CompassBadge")->add_component<engine::ui::Text>();
  Coins_RewardDataAsset(40).GiveReward();
  Magnifier_Reward_DataAsset(2).GiveReward();
  Compass_Reward_DataAsset(3).GiveReward();
  Timer_Reward_DataAsset(4).GiveReward();
  Gems_Reward_DataAsset(5).GiveReward();
  EXPECT_EQ(store.get_int("Coins"), 40);
  EXPECT_EQ(store.get_int("MAGNIFIER"), 2);
  EXPECT_EQ(store.get_int("COMPASS"), 3);
  EXPECT_EQ(buttons->Notif_Cmps_Count_Gp_Txt->text, power_ups::badge_text(3));
  EXPECT_EQ(store.get_int("TIMER"), 4);
  // Gems have no count in the store, so their reward must leave no key behind.
  EXPECT_FALSE(store.has_key("Gems"));
}

}  // namespace
