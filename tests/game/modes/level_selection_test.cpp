// The home screen's level list: the installation's level order, the lock rules, the card looks
// and the press that starts a card's level.

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/scroll_rect.hpp"
#include "game/modes/content_view_handler_script.hpp"
#include "game/modes/level_progress_bar.hpp"
#include "tests/game/modes/level_list_fixture.hpp"

namespace level_list_test {
namespace {

using Names = std::vector<std::string>;

// Exercises the level list from the stored order to a started level. The order comes from the
// store, or on a first run from the remote value, and decides which cards appear and where.
// Progress and unlock keys count positions in that order, while levelIndex counts places in the
// fixed editor order, and most mistakes here come from mixing the two. The list works out the
// looks when it shows and writes its unlocked number back when it hides, so the tests fill the
// store before they open it.
TEST_F(LevelListTest, FirstRunStoresTheRemoteOrderOnceAndLaterRemoteValuesAreIgnored) {
  remote_level_order("beach,city_park,Plush_Pals,cutie_pie,blocky,islands,mice_world");
  open_home();
  EXPECT_EQ(store().get_string("LevelOrderPrefs"),
            "beach,city_park,Plush_Pals,cutie_pie,blocky,islands,mice_world");
  EXPECT_TRUE(logged("levelOderbeach,city_park,Plush_Pals"));

  // The remote value changes between two openings, so the second one shows whether the stored
  // order still wins.
  remote_level_order(shipped_order);
  open_home();
  const Names expected = {"beach", "city_park", "Plush_Pals", "cutie_pie", "blocky", "islands", "mice_world"};
  EXPECT_EQ(store().get_string("LevelOrderPrefs"),
            "beach,city_park,Plush_Pals,cutie_pie,blocky,islands,mice_world");
  EXPECT_EQ(configured_names(), expected);
  EXPECT_EQ(shown_names(7), expected);
  // Each card keeps its level's place in the editor order, which picks its resource path.
  EXPECT_EQ(card_at(0).levelIndex, 5);
  // Plush_Pals stands third in this order but first in the editor order, so the card at position 2
  // carries index 0.
  EXPECT_EQ(card_at(2).levelIndex, 0);
  EXPECT_EQ(list->_levelsData.at(0).levelName, "beach");
  EXPECT_EQ(list->_levelsData.at(0).levelID, 0);
}

TEST_F(LevelListTest, StoredOrdersDropNamesThatMatchNoCard) {
  struct Case {
    const char* stored;
    Names cards;
  };
  // The text is split at commas only. The empty pieces in "Plush_Pals,,beach," match no card and
  // leave no gap, and a name listed twice gets two cards.
  const Case cases[] = {
      {"Plush_Pals, cutie_pie,blocky", {"Plush_Pals", "blocky"}},  // the blank is part of the name
      {"Plush_Pals,moon_base,beach", {"Plush_Pals", "beach"}},
      {"Plush_Pals,,beach,", {"Plush_Pals", "beach"}},
      {"plush_pals,beach", {"beach"}},  // names match exactly, case included
      {"beach,beach", {"beach", "beach"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    store().set_string("LevelOrderPrefs", c.stored);
    open_home();
    EXPECT_EQ(configured_names(), c.cards);
    // Stops the test on a wrong count, because the loop below indexes by the expected size.
    ASSERT_EQ(list->_levelsData.size(), c.cards.size());
    for (std::size_t k = 0; k < c.cards.size(); ++k) EXPECT_EQ(list->_levelsData[k].levelName, c.cards[k]);
    // Dropping a name affects the cards alone; the stored text is not rewritten.
    EXPECT_EQ(store().get_string("LevelOrderPrefs"), c.stored);
  }
}

TEST_F(LevelListTest, ProgressKeysAreCreatedForEveryCardPosition) {
  store().set_string("LevelOrderPrefs", "beach,blocky,islands");
  store().set_int("Level_Progress_1", 4);
  open_home();
  // The fallback of -1 tells a missing key from a stored 0.
  EXPECT_EQ(store().get_int("Level_Unlocked_", -1), 0);
  EXPECT_EQ(store().get_int("Level_Progress_0", -1), 0);
  // Creating the keys must not reset progress that is already there.
  EXPECT_EQ(store().get_int("Level_Progress_1", -1), 4);
  // Progress starts at 0 and the total at 1, so a new card reads 0 of 1 and is not full.
  EXPECT_EQ(store().get_int("Level_Progress_Total_2", -1), 1);
  // Three cards use positions 0 to 2, so nothing is created for 3.
  EXPECT_FALSE(store().has_key("Level_Progress_3"));
}

TEST_F(LevelListTest, CardsBeforeTheUnlockedOneAreCompleteAndAllAfterItLocked) {
  store().set_string("LevelOrderPrefs", shipped_order);
  store().set_int("Level_Unlocked_", 2);
  store().set_int("Level_Progress_2", 3);
  store().set_int("Level_Progress_Total_2", 10);
  open_home();
  const Look expected[] = {Look::Complete, Look::Complete, Look::Unlocked, Look::Locked,
                           Look::Locked,   Look::Locked,   Look::Locked};
  for (std::size_t k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(look_of(card_at(k)), expected[k]);
    // Completed cards can still be pressed, so a finished level can be played again; only locked
    // ones refuse.
    EXPECT_EQ(pressable(card_at(k)), expected[k] != Look::Locked);
  }
  // 3 found of 10 gives 0.3.
  EXPECT_FLOAT_EQ(card_at(2)._slider->value(), 0.3f);
  EXPECT_EQ(card_at(2).levelName->text, "Blocky Toys");
  EXPECT_EQ(card_at(2).levelImageBG->sprite_name(), "emoji_bricks");
  EXPECT_EQ(card_at(0).progressText->text, "");
  // A completed card switches its bar off and empties its progress text.
  EXPECT_FALSE(card_at(0)._slider->game_object().active_self());
}

TEST_F(LevelListTest, AFullCurrentCardCompletesUnlocksTheNextAndIsStoredWhenTheListHides) {
  store().set_string("LevelOrderPrefs", shipped_order);
  store().set_int("Level_Unlocked_", 1);
  store().set_int("Level_Progress_1", 5);
  store().set_int("Level_Progress_Total_1", 5);
  open_home();
  // Position 1 holds 5 of 5, so showing the list moves the unlocked number from 1 to 2.
  EXPECT_EQ(list->currentUnlockedNumber, 2);
  EXPECT_EQ(look_of(card_at(1)), Look::Complete);
  EXPECT_EQ(look_of(card_at(2)), Look::Unlocked);
  EXPECT_EQ(look_of(card_at(3)), Look::Locked);
  EXPECT_EQ(store().get_int("Level_Unlocked_"), 1);  // written when the list hides

  close_home();
  EXPECT_EQ(store().get_int("Level_Unlocked_"), 2);

  // One level per showing: the next card is checked only the next time the list shows.
  store().set_int("Level_Progress_2", 9);
  store().set_int("Level_Progress_Total_2", 9);
  // Position 3 is made full as well: a check that ran on through full cards would end at 4, not at
  // the 3 expected below.
  store().set_int("Level_Progress_3", 9);
  store().set_int("Level_Progress_Total_3", 9);
  reopen_home();
  EXPECT_EQ(list->currentUnlockedNumber, 3);
  EXPECT_EQ(look_of(card_at(2)), Look::Complete);
  EXPECT_EQ(look_of(card_at(3)), Look::Unlocked);
  EXPECT_EQ(look_of(card_at(1)), Look::Complete);
}

TEST_F(LevelListTest, AllLevelsDoneLeavesNoCardUnlockedAndNothingOutOfRange) {
  store().set_string("LevelOrderPrefs", "beach,blocky");
  store().set_int("Level_Unlocked_", 1);
  store().set_int("Level_Progress_1", 2);
  store().set_int("Level_Progress_Total_1", 2);
  open_home();
  // With two cards the last position is 1, so 2 is one past the end. Code that looks up the
  // current card has to allow for a number without a card.
  EXPECT_EQ(list->currentUnlockedNumber, 2);
  EXPECT_EQ(look_of(card_at(0)), Look::Complete);
  EXPECT_EQ(look_of(card_at(1)), Look::Complete);
}

TEST_F(LevelListTest, APressStartsTheLevelShownOnTheCardAndStoresItsConfiguredPosition) {
  store().set_string("LevelOrderPrefs", "city_park,beach,Plush_Pals,cutie_pie,blocky,islands,mice_world");
  store().set_int("Level_Unlocked_", 1);
  open_home();
  ASSERT_EQ(card_at(1).Name, "beach");
  ASSERT_TRUE(card_at(1).cardButton->press());
  // The key "Level" takes the card's position, 1, while the starter is called with the editor
  // index, 5.
  EXPECT_EQ(store().get_int("Level"), 1);
  EXPECT_TRUE(logged("SetlevelByCountSimple 5"));  // beach's place among the level paths
  EXPECT_TRUE(logged("this level Pressed1"));
  // Leads back from the editor index to the position: beach is 5 in the editor order and 1 in the
  // stored one.
  EXPECT_EQ(LevelSelectionScript::LevelIndex(5), 1);
  EXPECT_EQ(LevelSelectionScript::LevelIndex(0), 2);
  // Seven levels have the indexes 0 to 6, so 7 is the first one out of range.
  EXPECT_EQ(LevelSelectionScript::LevelIndex(7), -1);
  EXPECT_FALSE(card_at(2).cardButton->press());  // locked
}

TEST_F(LevelListTest, ALevelMissingFromTheOrderHasNoConfiguredPosition) {
  store().set_string("LevelOrderPrefs", "beach,blocky");
  open_home();
  EXPECT_EQ(LevelSelectionScript::LevelIndex(2), 1);
  // Index 0 is a real level that this order leaves out; it gets the same -1 as an invalid index.
  EXPECT_EQ(LevelSelectionScript::LevelIndex(0), -1);
  EXPECT_EQ(LevelSelectionScript::LevelIndex(-1), -1);
}

TEST_F(LevelListTest, ProgressBarKeepsItsValueWithinRange) {
  store().set_string("LevelOrderPrefs", "beach");
  open_home();
  LevelProgressBar& bar = *card_at(0)._slider;
  struct Case {
    float progress, total, value;
  };
  // 2 of 4 gives 0.5, and -3 of 4 is held at 0. A total of 0 gives 0 too and does not count as
  // full, although progress equals the total. These rows come before the overfull one, which
  // completes the card.
  for (const Case c : {Case{2, 4, 0.5f}, Case{-3, 4, 0}, Case{0, 0, 0}}) {
    card_at(0).levelProgressSlider(c.progress, c.total);
    EXPECT_FLOAT_EQ(bar.value(), c.value) << c.progress << "/" << c.total;
    EXPECT_EQ(look_of(card_at(0)), Look::Unlocked);
  }
  // 7 of 4 is past the total: the card completes and the unlocked number moves on to 1.
  card_at(0).levelProgressSlider(7, 4);
  EXPECT_EQ(look_of(card_at(0)), Look::Complete);
  EXPECT_EQ(list->currentUnlockedNumber, 1);
}

TEST_F(LevelListTest, TheScrollerGlidesTheChosenCardIntoViewOnTheConfiguredAxes) {
  store().set_string("LevelOrderPrefs", shipped_order);
  open_home();
  contentViewHandlerScript& scroller = *list->contentScript;
  // The scroll view would keep the content within its ends; the glide itself is under test.
  list->game_object().get_component<engine::ui::ScrollRect>()->set_enabled(false);
  engine::ui::RectTransform& content = *scroller.content;
  auto& target = *card_at(4).game_object().get_component<engine::ui::RectTransform>();
  const engine::Vec3 view = scroller.viewport->transform().local_position;
  const engine::Vec3 child = target.transform().local_position;
  const float start_x = content.anchored_position.x;
  const float start_y = content.anchored_position.y;
  // The glide ends where the content's y cancels the viewport's and the card's: with the view at 0
  // and a card at -600, the content stops at 600.
  const float end_y = -(view.y + child.y);
  scroller.GetSnapToPositionToBringChildIntoView(target);
  // The first check falls in the middle of the glide; the 40 steps after it run past the end, so
  // the last position has settled.
  for (int i = 0; i < 30; ++i) engine.step(frame);
  EXPECT_NEAR(content.anchored_position.y, (start_y + end_y) / 2,
              std::abs(end_y - start_y) * 0.05f);  // linear
  for (int i = 0; i < 40; ++i) engine.step(frame);
  EXPECT_NEAR(content.anchored_position.y, end_y, 0.01);
  EXPECT_FLOAT_EQ(content.anchored_position.x, start_x);  // the list scrolls vertically only
}

// The list opens on the level the player plays next, however far down the list it is.
TEST_F(LevelListTest, TheListFirstShowsWithTheCardToPlayNextInView) {
  store().set_string("LevelOrderPrefs", shipped_order);
  // Position 6 is the last of the seven cards, the farthest the list has to scroll on opening.
  store().set_int("Level_Unlocked_", 6);
  open_home();
  // Gives the opening glide the same 70 steps as the test above, so the card is measured at rest.
  for (int i = 0; i < 70; ++i) engine.step(frame);
  const engine::Rect view = list->contentScript->viewport->world_rect();
  const engine::Rect card = card_at(6).game_object().get_component<engine::ui::RectTransform>()->world_rect();
  // Both edges are compared in world space, so a card that is only partly in view fails.
  EXPECT_GE(card.y, view.y);
  EXPECT_LE(card.y + card.h, view.y + view.h);
}

}  // namespace
}  // namespace level_list_test
