// The no-internet dialog: shown by an offline request when its switch is on, in the layout of the
// screen's orientation, with the game slowed behind it until a retry finds the network.

#include <gtest/gtest.h>

#include "engine/core/screen.hpp"
#include "engine/device/application.hpp"
#include "engine/ui/button.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace {

using P = Orvanta::Placeholders;

// Fixture for the dialog tests. They drive the dialog as a player would, through the object paths
// of its cards and buttons, and read the outcome from the scene, the time scale, the log and the
// events.
class NoInternetDialogTest : public ads_test::AdsTest {
 protected:
  // Remote configuration is ready first, so analytics events are sent.
  void go_offline_with_the_switch() {
    // The network drops only after the framework is initialised, and the switch goes on last, so
    // the dialog first appears because of the request a test makes, not during start-up.
    orvanta();
    run(2);
    initialise();
    set_network(false);
    orvanta().EnableNoInternetCheck = true;
  }
  engine::GameObject* find(const char* path) { return engine.find_path(path); }
  // A missing object counts as not shown. Activity is read through the hierarchy, so a card under
  // a hidden dialog is not shown either.
  bool shown(const char* path) {
    engine::GameObject* object = find(path);
    return object && object->active_in_hierarchy();
  }
  // False when the object is missing or the button refuses the press, so callers assert on it
  // before judging the effect.
  bool press(const char* path) {
    engine::GameObject* object = find(path);
    return object && object->get_component<engine::ui::Button>()->press();
  }
  int sent(const std::string& name) {
    int n = 0;
    for (const auto& e : events("firebase")) n += e.name == name;
    return n;
  }
  static constexpr const char* dialog = "Kept/NoInternetCanvas/NoInternetDialog";
};

TEST_F(NoInternetDialogTest, AnOfflineRequestShowsItAndOnlyARetryWithTheNetworkBackClosesIt) {
  go_offline_with_the_switch();
  EXPECT_FALSE(orvanta().ShowInterestitial(P::Default, ""));
  ASSERT_TRUE(shown(dialog));
  EXPECT_TRUE(shown("Kept/NoInternetCanvas/NoInternetDialog/portrait"));
  EXPECT_FALSE(shown("Kept/NoInternetCanvas/NoInternetDialog/landscape"));
  // The game is slowed to a tenth rather than stopped, and closing the dialog has to put the scale
  // back to 1.
  EXPECT_DOUBLE_EQ(engine.time().time_scale(), 0.1);

  ASSERT_TRUE(press("Kept/NoInternetCanvas/NoInternetDialog/portrait/RetryButton"));
  // Half a second for the retry to run its course; the dialog must outlast it because the network
  // is still down.
  run(0.5);
  EXPECT_TRUE(shown(dialog)) << "still offline";
  EXPECT_TRUE(logged("Orvanta: There is No Network Connection."));
  EXPECT_TRUE(logged("Orvanta: Toast: Please Check Your Internet Connection Before Retrying."));
  EXPECT_EQ(sent("RetryInternetCheck"), 1);

  set_network(true);
  ASSERT_TRUE(press("Kept/NoInternetCanvas/NoInternetDialog/portrait/RetryButton"));
  // Checked with no frame run in between: with the network back, the press itself closes the
  // dialog and restores the time scale.
  EXPECT_FALSE(shown(dialog));
  EXPECT_DOUBLE_EQ(engine.time().time_scale(), 1);
}

TEST_F(NoInternetDialogTest, ALandscapeScreenGetsTheLandscapeCardAndQuitEndsTheApp) {
  // Set before the request, since the card is chosen by the orientation in force when the dialog
  // opens.
  engine.screen().set_orientation(engine::Orientation::LandscapeLeft);
  go_offline_with_the_switch();
  // A rewarded video this time, showing that the dialog is not tied to interstitial requests. The
  // reward callback is left empty because nothing here depends on it.
  orvanta().showRewardedVideoAds(P::Default, "Compass", [] {});
  EXPECT_TRUE(shown("Kept/NoInternetCanvas/NoInternetDialog/landscape"));
  EXPECT_FALSE(shown("Kept/NoInternetCanvas/NoInternetDialog/portrait"));
  ASSERT_TRUE(press("Kept/NoInternetCanvas/NoInternetDialog/landscape/QuitButton"));
  run(0.5);
  EXPECT_EQ(sent("AppQuitNoInternet"), 1);
  EXPECT_TRUE(engine.service<engine::Application>().quit_requested());
}

}  // namespace
