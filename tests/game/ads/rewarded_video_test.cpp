// Rewarded videos: the facade's checks, the manager's decision on the placement's network, and
// the reward contract — once, only for an ad rewarded before its close, for MAX on the close and
// for AdMob on the frame after it.

#include <gtest/gtest.h>

#include "engine/device/application.hpp"
#include "game/ads/rv_manager.hpp"
#include "sdk/ads/ad_networks.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace {

using P = Orvanta::Placeholders;

// Default goes to MAX (network 1), Reward to AdMob (network 2), and Shop is switched off. Choosing
// the placement is therefore how a test chooses the network.
const char* both_networks =
    R"({"Default":{"RV":{"Enabled":true,"Network":1}},"Reward":{"RV":{"Enabled":true,"Network":2}},)"
    R"("Shop":{"RV":{"Enabled":false,"Network":1}}})";

// Fixture that loads both networks' rewarded videos and counts the callbacks. Tests drive the ad
// unit directly: finish() watches it to the end, close() leaves early.
class RewardedVideoTest : public ads_test::AdsTest {
 protected:
  // The second after the load request lets both units settle, as ready or as failed where a test
  // has removed the fill beforehand.
  void start_on(const std::string& document = both_networks) {
    start_offline_on(document);
    RVManager::Instance().loadRewardedVideoAds();
    run(1);
  }
  sdk::RewardedAdUnit& unit(const char* network) { return *engine.service<sdk::AdNetworks>().rewarded(network); }
  void show(P placement) {
    orvanta().showRewardedVideoAds(placement, "Compass", [this] { ++completed; }, [this] { ++failed; });
  }
  int completed = 0, failed = 0;
};

TEST_F(RewardedVideoTest, AMaxVideoRewardsOnItsCloseAndMovesTheFrameworksState) {
  start_on();
  ASSERT_TRUE(unit("max").is_ready());
  show(P::Default);
  EXPECT_TRUE(orvanta().isOpenAdsPaused());
  EXPECT_EQ(engine.service<sdk::AdNetworks>().showing(), &unit("max"));
  // The showing flag arrives with the paid event, one frame after the request, whereas the open-ad
  // pause is already in force when the request returns.
  engine.step(frame);
  EXPECT_TRUE(orvanta().AdShowingAtTheMoment) << "set by the paid event";
  unit("max").finish();
  engine.step(frame);
  EXPECT_EQ(completed, 1) << "MAX runs the reward on the close event itself";
  EXPECT_EQ(failed, 0);
  EXPECT_FALSE(orvanta().AdShowingAtTheMoment);
  // Exact equality holds because the close happened in the step just run; another frame before
  // this line would move the clock on.
  EXPECT_EQ(orvanta().lastAdShownTime, engine.service<engine::WallClock>().now_utc());
  EXPECT_EQ(unit("max").state(), sdk::RewardedAdUnit::State::Loading) << "the close asks for the next ad";
}

TEST_F(RewardedVideoTest, AnAdmobVideoRewardsOnTheFrameAfterItsCloseAndAnEarlyCloseRunsNothing) {
  start_on();
  show(P::Reward);
  ASSERT_EQ(engine.service<sdk::AdNetworks>().showing(), &unit("admob"));
  unit("admob").finish();
  engine.step(frame);
  EXPECT_EQ(completed, 0) << "the close event's own frame";
  engine.step(frame);
  EXPECT_EQ(completed, 1);

  // The first close starts a reload, and the second show needs that ad to be ready. The log is
  // then cleared so the message below can come only from the early close.
  run(1);
  ring->clear();
  show(P::Reward);
  run(0.5);
  unit("admob").close();
  run(0.1);
  EXPECT_EQ(completed, 1);
  // Unlike a rewarded interstitial, which reports an early close as failed, a video closed early
  // is silent, so callers cannot count on one of the two callbacks always arriving.
  EXPECT_EQ(failed, 0) << "a video closed early runs neither callback";
  EXPECT_TRUE(logged("Orvanta: Rewarded Video Ad is not completed or callback is Null."));
}

TEST_F(RewardedVideoTest, AMaxVideoClosedEarlyRunsNeitherCallback) {
  start_on();
  show(P::Default);
  run(0.5);
  unit("max").close();
  run(0.1);
  EXPECT_EQ(completed + failed, 0);
}

TEST_F(RewardedVideoTest, WithNoAdTheFailedCallbackRunsAtOnceAndTheNextAdIsRequested) {
  // Removed before start_on(), so the initial load already fails and the show finds nothing ready.
  engine.service<engine::DeviceProfile>().set_ad_fill("max", false);
  start_on();
  ring->clear();
  show(P::Default);
  // No frame has run since show(), so the callback came from within the call. A caller must be
  // ready for it to run before the request returns.
  EXPECT_EQ(failed, 1) << "run at once, inside the request";
  EXPECT_TRUE(logged("Orvanta: Toast: Rewarded Videos are Not Available. Check your internet connection."));
  EXPECT_TRUE(logged("Orvanta: Loading Rewarded Ads."));
  EXPECT_EQ(unit("max").state(), sdk::RewardedAdUnit::State::Loading);
  // The pause belongs to an ad that is actually shown; a request that finds none must leave open
  // ads free.
  EXPECT_FALSE(orvanta().isOpenAdsPaused());
}

TEST_F(RewardedVideoTest, ChecksThatEndARequestRunNoCallback) {
  start_on();
  struct Case {
    const char* why;
    std::function<void()> arrange;
    const char* message;
  };
  // The order matters, because the second case leaves the network off and the dialog switch on.
  // Both ask for Shop, which is switched off, yet the second reports the missing network, so that
  // check comes before the placement's own switch.
  for (const Case& c :
       {Case{"switched off at the placement", [] {}, "Orvanta: RV are Disabled from Json for Placeholder: Shop"},
        Case{"offline with the dialog switch",
             [this] {
               set_network(false);
               orvanta().EnableNoInternetCheck = true;
             },
             "Orvanta: Toast: Rewarded Videos are Not Available. Check your Internet Connection."}}) {
    ring->clear();
    c.arrange();
    show(P::Shop);
    run(0.1);
    EXPECT_TRUE(logged(c.message)) << c.why;
    EXPECT_EQ(completed + failed, 0) << c.why;
  }
  // The offline case brings the dialog up, so it is taken down before the test ends.
  orvanta().disableNoInternetDialog();
}

TEST_F(RewardedVideoTest, AvailabilityAsksForLoadsEveryTimeItAnswersNo) {
  engine.service<engine::DeviceProfile>().set_ad_fill("admob", false);
  start_on();
  // Default is served by MAX, which still has fill, so AdMob's missing ad does not affect its
  // answer.
  EXPECT_TRUE(orvanta().isRewardedVideoAvailable(P::Default, true));
  ring->clear();
  EXPECT_FALSE(orvanta().isRewardedVideoAvailable(P::Reward, false));
  EXPECT_FALSE(logged("Loading Rewarded Ads.")) << "without the load flag";
  EXPECT_TRUE(logged("Orvanta: Admob RewardedAd is Null"));
  // The log was cleared above, so the count grows by one per ask: 1, then 2. The second of running
  // lets the failed load finish before the next question.
  for (int ask = 1; ask <= 2; ++ask) {
    EXPECT_FALSE(orvanta().isRewardedVideoAvailable(P::Reward, true));
    EXPECT_EQ(count_logged("Orvanta: Loading Rewarded Ads."), ask);
    run(1);
  }
  // A placement that is switched off answers no whatever its network has ready.
  EXPECT_FALSE(orvanta().isRewardedVideoAvailable(P::Shop, true));
  EXPECT_TRUE(logged("Orvanta: RV are Disabled from Json for Placeholder: Shop"));
}

}  // namespace
