// Whether an interstitial shows now: the facade's checks, then the manager's, in their order,
// against the simulated networks, and the closed callback that waits for the next close.

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/time.hpp"
#include "game/ads/interestitials_manager.hpp"
#include "sdk/ads/interstitial_units.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace {

using ads_test::padded;
using P = Orvanta::Placeholders;

// Asks for interstitials through the facade and checks the answer, the log and which simulated
// unit is on screen. A request passes the placement's switch, session, internet and cool-down
// checks before a network is tried, and a later close runs the stored callback. Two clocks matter:
// advance() jumps the wall clock that the cool-down reads, while run() and engine.step() move the
// frames on which loads and closes are answered. Tests therefore use start_on() first, then
// advance() past the cool-down, then show().
class InterstitialTest : public ads_test::AdsTest {
 protected:
  // The framework started offline (no served copy) on `document`, with its loads answered.
  // With `firebase`, remote configuration is ready first (analytics events are sent).
  void start_on(const std::string& document, int cool_down = 30, bool firebase = false) {
    // The remote start has to finish before the test document is set, otherwise the document
    // applied by that start would replace it.
    if (firebase) {
      orvanta();
      run(2);
      initialise();
      reader().setRemoteJson(padded(document));
    } else {
      start_offline_on(document);
    }
    // Set after the document, because applying a document writes its own cool-down into this
    // field.
    orvanta().adTimerInter = cool_down;
    InterestitialsManager::Instance().loadInterestitials();
    run(1);
    // Starts the cool-down afresh, so a test's advance() alone decides how much of it has passed.
    orvanta().lastAdShownTime = now();
  }
  engine::UtcSeconds now() { return engine.service<engine::WallClock>().now_utc(); }
  void advance(int seconds) {
    engine.service<engine::DeviceProfile>().advance_clock(std::chrono::seconds(seconds));
  }
  sdk::InterstitialUnits& units() { return engine.service<sdk::InterstitialUnits>(); }
  bool show(P placement, Orvanta::Callback closed = {}) {
    return orvanta().ShowInterestitial(placement, "sub", std::move(closed));
  }
};

TEST_F(InterstitialTest, TheCoolDownMustBeStrictlyPassed) {
  start_on(R"({"Default":{"Inter":{"Enabled":true,"Network":1}}})");
  // The elapsed time must be greater than the limit: 30 of 30 is refused, and one more second lets
  // the ad through.
  advance(30);
  EXPECT_FALSE(show(P::Default)) << "exactly the cool-down is not enough";
  EXPECT_TRUE(logged("Orvanta: LastAdShow Time: 30/30 So Returning: False"));
  EXPECT_TRUE(logged("Orvanta: Cannot Show Ads because of time."));
  advance(1);
  EXPECT_TRUE(show(P::Default));
  EXPECT_TRUE(orvanta().isOpenAdsPaused());
  run(0.1);
  EXPECT_EQ(units().showing(), &units().max);
  units().max.close();
  run(0.1);
  EXPECT_EQ(orvanta().lastAdShownTime, now()) << "the close restarts the cool-down";
  EXPECT_FALSE(show(P::Default));
}

TEST_F(InterstitialTest, EachCheckEndsTheRequestWithItsOwnMessage) {
  // Fill is switched off before the first loads, so no unit holds an ad and the last two cases get
  // as far as their network and miss there. The first two end earlier: a disabled placement, and a
  // start from session 3 during session 1.
  for (const char* network : {"admob", "max"})
    engine.service<engine::DeviceProfile>().set_ad_fill(network, false);
  start_on(
      R"({"Default":{"Inter":{"Enabled":true,"Network":2}},"Menu":{"Inter":{"Enabled":false}},)"
      R"("Shop":{"Inter":{"Enabled":true,"StartFromSession":3}},"Reward":{"Inter":{"Enabled":true,"Network":1}}})");
  advance(31);
  struct Case {
    P placement;
    const char* message;
  };
  for (const Case& c : {Case{P::Menu, "Inter are Disabled from Json for Placeholder: Menu"},
                        Case{P::Shop, "Inters Cannot be Shown Due to Session Number. 3/1"},
                        Case{P::Reward, "Max Inter Ad Failed to Show."},
                        Case{P::Default, "Admob Inter Ad Failed to Show."}}) {
    // Cleared for each case, so a message left by an earlier one cannot satisfy the check.
    ring->clear();
    EXPECT_FALSE(show(c.placement)) << c.message;
    EXPECT_TRUE(logged(c.message)) << c.message;
  }
  EXPECT_EQ(units().admob.state(), sdk::InterstitialAdUnit::State::Loading) << "a miss asks for the next ad";
}

TEST_F(InterstitialTest, NetworkThreeShowsFromTheDoubleAdUnitWhateverTheCoolDown) {
  // With a limit of 1000 seconds and no advance(), the ordinary check would refuse. The missing
  // time line in the log shows that it was not consulted.
  start_on(R"({"Default":{"Inter":{"Enabled":true,"Network":3}}})", 1000);
  EXPECT_TRUE(show(P::Default));
  EXPECT_TRUE(logged("Orvanta: Showing D Ad or Showing MID 3"));
  EXPECT_FALSE(logged("LastAdShow Time"));
  run(0.1);
  EXPECT_EQ(units().showing(), &units().max_double);
}

TEST_F(InterstitialTest, AClosedCallbackLeftPendingByAMissRunsOnceAtTheNextClose) {
  engine.service<engine::DeviceProfile>().set_ad_fill("max", false);
  start_on(R"({"Default":{"Inter":{"Enabled":true,"Network":1}}})");
  advance(31);
  int closed = 0;
  EXPECT_FALSE(show(P::Default, [&] { ++closed; }));
  engine.service<engine::DeviceProfile>().set_ad_fill("max", true);
  run(1);
  // An empty callback must not overwrite the stored one, or the first caller would never hear of a
  // close.
  ASSERT_TRUE(show(P::Default)) << "no callback keeps the pending one";
  run(0.1);
  EXPECT_EQ(closed, 0);
  units().max.close();
  EXPECT_EQ(closed, 0) << "the close is reported on a later frame";
  engine.step(frame);
  EXPECT_EQ(closed, 1);
  run(1);
  advance(31);
  ASSERT_TRUE(show(P::Default));
  run(0.1);
  units().max.close();
  run(0.1);
  EXPECT_EQ(closed, 1) << "cleared once run";
}

// AdMob needs two frames where MAX needs one: the first delivers the close event, the second runs
// the callback.
TEST_F(InterstitialTest, AnAdmobCloseRunsTheCallbackOnTheFrameAfterTheCloseEvent) {
  start_on(R"({"Default":{"Inter":{"Enabled":true,"Network":2}}})");
  advance(31);
  int closed = 0;
  ASSERT_TRUE(show(P::Default, [&] { ++closed; }));
  run(0.1);
  units().admob.close();
  engine.step(frame);
  EXPECT_EQ(closed, 0) << "the close event's own frame";
  engine.step(frame);
  EXPECT_EQ(closed, 1);
}

TEST_F(InterstitialTest, ADoubleAdFollowsAMaxInterstitialAfterItsCallback) {
  start_on(R"({"Default":{"Inter":{"Enabled":true,"Network":1,"DoubleAds":true}}})");
  advance(31);
  InterestitialsManager::Instance().loadInterestitials();
  units().max.load();
  run(1);
  // Starts as true so that the check for false passes only if the callback really ran and found
  // the second ad not yet showing.
  bool double_showing_at_callback = true;
  ASSERT_TRUE(show(P::Default, [&] {
    double_showing_at_callback = units().max_double.state() == sdk::InterstitialAdUnit::State::Showing;
  }));
  run(0.1);
  units().max.close();
  run(0.1);
  EXPECT_FALSE(double_showing_at_callback);
  EXPECT_EQ(units().showing(), &units().max_double);
  units().max_double.close();
  run(0.1);
  EXPECT_EQ(units().showing(), nullptr) << "a double ad is not followed by another";
}

TEST_F(InterstitialTest, WithoutInternetTheDialogSwitchDecidesAndTheEventIsSentOncePerRun) {
  engine.service<engine::DeviceProfile>().set_ad_fill("max", false);
  // Remote configuration is made ready here because the analytics event counted below is not sent
  // without it.
  start_on(R"({"Default":{"Inter":{"Enabled":true,"Network":1}}})", 30, true);
  advance(31);
  set_network(false);
  EXPECT_FALSE(show(P::Default));
  EXPECT_TRUE(logged("Orvanta: Max Inter Ad Failed to Show.")) << "without the switch the manager is asked";
  orvanta().EnableNoInternetCheck = true;
  ring->clear();
  EXPECT_FALSE(show(P::Default));
  EXPECT_TRUE(logged("Orvanta: No Internet to Show Inter Ads"));
  EXPECT_FALSE(logged("Trying to show ad for"));
  // The dialog slows game time to a tenth while it is up; dismissing it must restore the full
  // speed.
  EXPECT_DOUBLE_EQ(engine.time().time_scale(), 0.1);
  run(0.5);
  int sent = 0;
  for (const auto& e : events("firebase")) sent += e.name == "NoInternetConnection";
  EXPECT_EQ(sent, 1);
  orvanta().disableNoInternetDialog();
  EXPECT_DOUBLE_EQ(engine.time().time_scale(), 1);
}

// The first release alone would end the pause at 15 seconds. The second, at 10, moves the end to
// 25: still paused at 24.9, over at 25.1, and logged once because the earlier countdown no longer
// counts.
TEST_F(InterstitialTest, TheOpenAdPauseEndsFifteenSecondsAfterTheLastRelease) {
  start_on("{}");
  orvanta().pauseOpenAdsTemporarily();
  orvanta().enableOpenAdsWhichWereTemporarilyPaused();
  run(10);
  orvanta().pauseOpenAdsTemporarily();
  orvanta().enableOpenAdsWhichWereTemporarilyPaused();
  run(14.9);
  EXPECT_TRUE(orvanta().isOpenAdsPaused());
  run(0.2);
  EXPECT_FALSE(orvanta().isOpenAdsPaused());
  EXPECT_EQ(count_logged("Temporary OpenAds Paused Disabled"), 1);
}

}  // namespace
