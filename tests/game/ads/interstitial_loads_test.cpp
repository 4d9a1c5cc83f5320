// What the interstitial loader does with each network event: the double ad after a first MAX ad,
// reloads after closes and failed shows, and events for units it never asked for.

#include <gtest/gtest.h>

#include <chrono>

#include "game/ads/admob_rv_inter.hpp"
#include "game/ads/interestitials_manager.hpp"
#include "sdk/ads/interstitial_units.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace {

using P = Orvanta::Placeholders;
using State = sdk::InterstitialAdUnit::State;

// Feeds the interstitial loader closes, failed shows and foreign unit ids, and checks which units
// it asks for again and when. Each test begins with ads loaded and the cool-down already passed,
// so a show succeeds at once. The network's result arrives on a later frame, after which the
// loader updates its availability flags and either reloads, waits for a back-off, or leaves the
// unit for the next loadInterestitials() call.
class InterstitialLoadsTest : public ads_test::AdsTest {
 protected:
  void start_on(const std::string& document) {
    start_offline_on(document);
    orvanta().adTimerInter = 30;
    manager().loadInterestitials();
    run(1);
    // One second more than the cool-down of 30, since exactly 30 would still be refused.
    engine.service<engine::DeviceProfile>().advance_clock(std::chrono::seconds(31));
  }
  InterestitialsManager& manager() { return InterestitialsManager::Instance(); }
  sdk::InterstitialUnits& units() { return engine.service<sdk::InterstitialUnits>(); }
};

TEST_F(InterstitialLoadsTest, ADoubleAdFollowsOnceWithoutACoolDownAndBothUnitsReloadAfterIt) {
  // Default comes first in the walk over the placements, so the first MAX unit is loaded as well.
  start_on(R"({"Default":{"Inter":{"Enabled":true,"Network":1}},)"
           R"("LevelComplete":{"Inter":{"Enabled":true,"Network":1,"DoubleAds":true}}})");
  ASSERT_TRUE(manager().MaxAdAvailable);
  ASSERT_TRUE(manager().DoubleAdAvailable);
  int closed = 0;
  ASSERT_TRUE(orvanta().ShowInterestitial(P::LevelComplete, "", [&] { ++closed; }));
  run(0.1);
  // Drops the load requests made during the start, so the checks below see only those caused by
  // the closes.
  ring->clear();
  units().max.close();
  // A single frame carries the whole hand-over: the close event, the game's callback, then the
  // second ad.
  engine.step(frame);
  EXPECT_EQ(closed, 1) << "the game's callback runs after the first ad";
  EXPECT_TRUE(logged("Orvanta: Showing Double Ads. For LevelComplete"));
  EXPECT_FALSE(logged("LastAdShow Time")) << "no cool-down before the second ad";
  EXPECT_EQ(units().showing(), &units().max_double);
  EXPECT_FALSE(logged("Call Sent to Load Max Inter 1")) << "the first unit waits for the second ad";
  units().max_double.close();
  run(0.1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(units().showing(), nullptr) << "a double ad is not followed by another";
  EXPECT_TRUE(logged("Orvanta: Call Sent to Load Max Inter 1"));
  EXPECT_TRUE(logged("Orvanta: Call Sent to Load Max Inter 2"));
  run(1);
  EXPECT_TRUE(manager().MaxAdAvailable && manager().DoubleAdAvailable);
}

TEST_F(InterstitialLoadsTest, AnAdmobInterstitialThatFailsToShowIsAskedForAgainByTheNextLoads) {
  start_on(R"({"Default":{"Inter":{"Enabled":true,"Network":2}}})");
  ASSERT_TRUE(units().admob.is_ready());
  engine.service<engine::DeviceProfile>().set_ad_setting("admob", "fail_show", true);
  // Still true, because the ad was ready when asked for; the failure arrives afterwards as an
  // event.
  ASSERT_TRUE(orvanta().ShowInterestitial(P::Default, ""));
  run(0.1);
  EXPECT_TRUE(logged("Orvanta: AdmobInterHandleAdFailedToShowAd event received with error: Show failed"));
  EXPECT_FALSE(manager().AdmobAdAvailable);
  EXPECT_EQ(manager().backOff.retryAttempt, 0) << "AdMob failures wait for the next request";
  engine.service<engine::DeviceProfile>().set_ad_setting("admob", "fail_show", false);
  ring->clear();
  // Nothing was scheduled by the failure, so this explicit call is what fills the unit again. It
  // works because the failure cleared AdmobAdAvailable.
  manager().loadInterestitials();
  EXPECT_TRUE(logged("Orvanta: Call Sent to Load Admob Inter 1"));
  run(1);
  EXPECT_TRUE(units().admob.is_ready());
}

TEST_F(InterstitialLoadsTest, EventsForAUnitNeverRequestedChangeNothing) {
  start_on(R"({"Default":{"Inter":{"Enabled":true,"Network":1}}})");
  int closed = 0;
  // Put in place directly, without a show, so that a hidden event wrongly taken as the loader's
  // own would run it and raise the count.
  manager().InterAdClosedCallBack = [&] { ++closed; };
  const auto last_ad = orvanta().lastAdShownTime;
  manager().MaxOnInterstitialHiddenEvent("someone-elses-unit");
  manager().MaxOnInterstitialLoadFailedEvent("someone-elses-unit", "No fill");
  manager().MaxOnAdRevenuePaidEvent("someone-elses-unit", 1.0);
  manager().MaxOnInterstitialAdFailedToDisplayEvent("someone-elses-unit", "Show failed");
  manager().MaxOnInterstitialLoadedEvent("someone-elses-unit", "AppLovin");
  // Longer than the first back-off delay of 2 seconds, so a retry wrongly scheduled by these
  // events would have come due.
  run(3);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(orvanta().lastAdShownTime, last_ad);
  EXPECT_FALSE(orvanta().AdShowingAtTheMoment);
  EXPECT_EQ(manager().backOff.retryAttempt, 0);
  EXPECT_TRUE(manager().MaxAdAvailable) << "the first unit's ad is still there";
}

TEST_F(InterstitialLoadsTest, ARewardedInterstitialClosedEarlyFailsNextFrameAndReloadsAfterTheBackOff) {
  start_on(R"({"RVInters":{"RVInter":{"Enabled":true,"Network":2}}})");
  AdmobRVInter& rv_inter = AdmobRVInter::Instance();
  rv_inter.loadAdmobRVInter();
  run(1);
  ASSERT_TRUE(orvanta().isRewardedInterestitialAvailble());
  int completed = 0, failed = 0;
  // Closing before the reward is earned must run the second callback and not the first. It runs
  // one frame after the close event, as with an AdMob interstitial.
  orvanta().showRVInter(P::Reward, "Spin", [&] { ++completed; }, [&] { ++failed; });
  run(0.1);
  units().admob_rewarded_interstitial.close();
  engine.step(frame);
  EXPECT_EQ(failed, 0) << "the close event's own frame";
  engine.step(frame);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(completed, 0);
  ring->clear();
  // The first retry waits 2^1 = 2 seconds: the unit is still empty after 1.9 and loading after
  // 2.1. Unlike the AdMob interstitial above, this unit reloads by itself, which is why its
  // attempt count goes to 1.
  run(1.9);
  EXPECT_EQ(units().admob_rewarded_interstitial.state(), State::Empty) << "the reload waits its 2 s";
  run(0.2);
  EXPECT_EQ(units().admob_rewarded_interstitial.state(), State::Loading);
  EXPECT_EQ(rv_inter.backOff.retryAttempt, 1);
}

}  // namespace
