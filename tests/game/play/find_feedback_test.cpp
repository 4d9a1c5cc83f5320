// What a find shows on the real level screen: the flight into the bar that pays the find's coin,
// the rising coin, the info popup, the special-level and tutorial variants, and the miss cross.
#include "game/play/find_feedback.hpp"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.hpp"
#include "game/play/sv_object_icon.hpp"
#include "game/vfx/animatd_image.hpp"
#include "game/vfx/coin_fly_animation.hpp"
#include "game/vfx/info_image.hpp"
#include "game/vfx/items_name_handler.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace game_test {
namespace {

// Each test sends a tap through the level's own input, steps the clock to a chosen moment, then
// reads the bar's pooled objects and the stored coin count. A coin that comes too early, twice or
// not at all therefore shows up as a wrong total at one of those moments.
class FindFeedbackTest : public GameTest {
 protected:
  // Both moments count from the tap. The extra 0.05 s and 0.1 s put a check just after the event,
  // so rounding to whole frames cannot move it to the wrong side.
  static constexpr double lift_off = find_feedback::bring_into_view_wait + 0.05;
  static constexpr double landing = find_feedback::bring_into_view_wait + AnimatdImage::flight_seconds + 0.1;

  void SetUp() override {
    // The level comes up first, because the lines below write into the name handler's live
    // instance.
    play_cutie_pie();
    // The fixture content has no names document: the game says so and shows names unchanged.
    names_missing_logged = logged("items/friendly_names is missing");
    // One known entry is enough to tell a display name from the raw item name in the popup.
    ItemsNameHandler::Instance->allNames = {"teddy"};
    ItemsNameHandler::Instance->displayNames = {{"teddy", "Teddy Bear"}};
  }
  int coins() { return store().get_int("Coins"); }
  bool names_missing_logged = false;
  AnimatdImage& flyer(std::size_t i) { return *bar().AnimatedImage.at(i); }
  InfoImage& popup() { return *bar().infoImg.at(0); }
  // An icon that is not listed throws, which fails the test at once; empty references in the list
  // are skipped.
  SV_ObjectIcon& icon(const std::string& name) {
    for (const auto& ref : bar().SV_IconList)
      if (ref && ref->icon_name() == name) return *ref;
    throw std::runtime_error("no icon " + name);
  }
  // A tap as the camera reports it: the screen point first, then the pick.
  void tap_at(engine::GameObject* item, engine::Vec2 screen) {
    level().OnInputClick(screen, false, false);
    tap(item);
  }
};

TEST_F(FindFeedbackTest, ThePictureFliesIntoItsIconAndItsLandingPaysOneCoin) {
  engine::GameObject* teddy = item(1);
  tap_at(teddy, {300, 900});
  run(lift_off);
  AnimatdImage& image = flyer(0);
  ASSERT_TRUE(image.game_object().active_self());
  EXPECT_EQ(image.myImg->sprite, icon("teddy").sprite);
  EXPECT_TRUE(bar().coinCollectionAnimation.at(0)->game_object().active_self());
  EXPECT_TRUE(popup().game_object().active_self());
  // This is the first find of a kind with two items, hence 1/2 under the display name.
  EXPECT_EQ(popup().Txt->text, "Teddy Bear\n1/2");
  EXPECT_TRUE(names_missing_logged);
  // The picture has lifted off but not landed, so nothing is paid yet.
  EXPECT_EQ(coins(), 0);

  // Only the remainder is run, so the total since the tap comes to the landing moment.
  run(landing - lift_off);
  EXPECT_FALSE(image.game_object().active_self());
  EXPECT_EQ(coins(), 1);
  EXPECT_EQ(icon("teddy").CollectedObjectsText->text, "1");
  // The next find will take the image and the coin at index 1, not the ones just used.
  EXPECT_EQ(level().animPoolNum, 1);
  EXPECT_EQ(level().coinsPoolNum, 1);
}

TEST_F(FindFeedbackTest, AReusedImageLandsItsEarlierFlightSoNoFindLosesItsCoin) {
  // With a single image the second find has to take the one that is still flying.
  bar().AnimatedImage.resize(1);
  tap(item(0));
  run(lift_off + 0.1);
  EXPECT_TRUE(flyer(0).is_flying());
  tap(item(1));
  run(lift_off);
  EXPECT_EQ(coins(), 1);  // the first flight landed when its image was taken again
  run(landing);
  EXPECT_EQ(coins(), 2);
  // The index wraps at the end of the list: with one image it is back at 0 after each find.
  EXPECT_EQ(level().animPoolNum, 0);
}

// An area opening rebuilds the bar, possibly while a find's picture is still on its way; the
// find keeps its coin whether its icon is still listed or not.
TEST_F(FindFeedbackTest, ARebuiltBarNeverCostsAFindItsCoin) {
  struct Case {
    const char* name;
    double rebuild_after;
    bool icon_listed_again;
  };
  // 0.05 s falls within the wait before the picture starts, while lift_off + 0.3 falls within the
  // flight. Each moment is tried with the icon kept and with it gone.
  for (const Case& c : {Case{"before lift-off, listed", 0.05, true}, Case{"before lift-off, gone", 0.05, false},
                        Case{"in flight, listed", lift_off + 0.3, true}, Case{"in flight, gone", lift_off + 0.3, false}}) {
    SCOPED_TRACE(c.name);
    // The cases share one level and its coins add up, so each one checks the difference.
    const int before = coins();
    const auto listed = holder().HiddenObjectList;
    engine::GameObject* next = nullptr;
    // Ends on the last item that is still active, so a case does not tap an item an earlier one
    // has found.
    for (const auto& ref : listed)
      if (ref && ref->active_self()) next = ref.get();
    ASSERT_NE(next, nullptr);
    tap(next);
    run(c.rebuild_after);
    // The empty list leaves the bar without any icon, so the picture has no icon to land on.
    bar().PopulateHiddenObjectIcons(c.icon_listed_again ? holder().HiddenObjectList : decltype(listed){});
    run(landing);
    EXPECT_EQ(coins(), before + 1);
    // Puts the icons back for the next case.
    bar().PopulateHiddenObjectIcons(holder().HiddenObjectList);
  }
}

TEST_F(FindFeedbackTest, TheFirstTutorialKeepsThePopupAwayButStillFliesAndPays) {
  // Set after the level is up, so the find itself has to take the flag into account.
  store().set_int("TutorialPlayed", 0);
  tap(item(0));
  run(lift_off);
  EXPECT_FALSE(popup().game_object().active_self());
  EXPECT_TRUE(flyer(0).game_object().active_self());
  EXPECT_TRUE(bar().coinCollectionAnimation.at(0)->game_object().active_self());
  run(landing);
  EXPECT_EQ(coins(), 1);
}

TEST_F(FindFeedbackTest, PopableSpecialLevelsPayAtOnceWithoutAFlight) {
  GameManager::instance->gamemode = GameMode::CH_Special;
  holder().areaProps.isPopable = true;
  tap(item(0));
  run(lift_off);
  EXPECT_EQ(coins(), 1);
  EXPECT_FALSE(flyer(0).game_object().active_self());
  EXPECT_FALSE(bar().coinCollectionAnimation.at(0)->game_object().active_self());
  // Running on past the usual landing time shows that the coin is not paid a second time.
  run(landing);
  EXPECT_EQ(coins(), 1);
}

TEST_F(FindFeedbackTest, OtherSpecialLevelsFlyToTheCounterThenAGemPaysOnArrival) {
  GameManager::instance->gamemode = GameMode::CH_Special;
  tap(item(0));
  // The picture has landed on the counter, but the coin waits for the gem, which is still on its
  // way.
  run(landing);
  EXPECT_EQ(coins(), 0);
  EXPECT_TRUE(bar().FlyingGem->active_self());
  run(1.1);
  EXPECT_FALSE(bar().FlyingGem->active_self());
  EXPECT_EQ(coins(), 1);
}

TEST_F(FindFeedbackTest, AMissShowsACrossWhereTheFingerTouchedAndItGoesAway) {
  // The tap picks an area's collider and not a listed item, which makes it a miss.
  engine::GameObject* area = &holder().areaProps.areaColliders[0]->game_object();
  tap_at(area, {250, 1200});
  engine::GameObject* cross = bar().crossImg.get();
  ASSERT_TRUE(cross->active_self());
  // The cross's world position is compared with the tapped pixels directly, so the two must share
  // one coordinate space.
  const engine::Vec2 at = engine::ui::rect_of(cross)->world_position();
  EXPECT_NEAR(at.x, 250, 0.5);
  EXPECT_NEAR(at.y, 1200, 0.5);
  run(find_feedback::cross_seconds + 0.05);
  EXPECT_FALSE(cross->active_self());
  EXPECT_EQ(coins(), 0);
}

// Empty effect lists and a missing cross must cost only the visuals: the coin and the icon's
// counter still have to move.
TEST_F(FindFeedbackTest, FeedbackWithoutItsObjectsStillCountsTheFind) {
  bar().AnimatedImage.clear();
  bar().coinCollectionAnimation.clear();
  bar().infoImg.clear();
  bar().crossImg = nullptr;
  tap(item(0));
  // Called directly because the tap above is a find, and a find does not lead to the cross.
  find_feedback::ShowCross({1, 1, 0});
  run(landing);
  EXPECT_EQ(coins(), 1);
  EXPECT_EQ(icon("teddy").CollectedObjectsText->text, "1");
}

}  // namespace
}  // namespace game_test
