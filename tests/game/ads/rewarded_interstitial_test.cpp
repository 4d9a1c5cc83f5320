// Rewarded interstitials: AdMob's own, with exactly one callback on the frame after the close,
// and any other network serving the request as a rewarded video.

#include <gtest/gtest.h>

#include "sdk/ads/interstitial_units.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace {

using ads_test::padded;
using P = Orvanta::Placeholders;

// Fixture that loads AdMob's rewarded interstitial and counts the two callbacks. The counts show
// both that the right one ran and that it ran once.
class RewardedInterstitialTest : public ads_test::AdsTest {
 protected:
  // The framework is initialised offline, and the network returns just before the test's document
  // is set. The unit is then loaded explicitly and given a second to become ready.
  void start_on(const std::string& document) {
    set_network(false);
    orvanta();
    run(0.1);
    initialise();
    set_network(true);
    reader().setRemoteJson(padded(document));
    units().admob_rewarded_interstitial.load();
    run(1);
  }
  sdk::InterstitialAdUnit& unit() { return units().admob_rewarded_interstitial; }
  sdk::InterstitialUnits& units() { return engine.service<sdk::InterstitialUnits>(); }
  void show() {
    orvanta().showRVInter(
        P::Reward, "Spin", [this] { ++completed; }, [this] { ++failed; });
  }
  int completed = 0, failed = 0;
};

// Enabled on network 2, AdMob, the one network with a rewarded interstitial of its own.
const char* admob = R"({"RVInters":{"RVInter":{"Enabled":true,"Network":2}}})";

TEST_F(RewardedInterstitialTest, WatchedToTheEndRunsCompletedOnTheFrameAfterTheClose) {
  start_on(admob);
  show();
  run(0.1);
  ASSERT_EQ(units().showing(), &unit());
  unit().finish();
  // This step delivers the close event, and the callback waits for the next one. Two single steps
  // are used because a longer run would hide which frame it came on.
  engine.step(frame);
  EXPECT_EQ(completed, 0) << "the close event's own frame";
  engine.step(frame);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(failed, 0);
}

TEST_F(RewardedInterstitialTest, ClosedEarlyOrNotThereRunsFailedOnTheNextFrame) {
  start_on(admob);
  show();
  run(0.1);
  unit().close();
  run(0.1);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(completed, 0);

  // Turned off while the reload begun by the close is still under way, so that load comes back
  // empty and the next request finds no ad.
  engine.service<engine::DeviceProfile>().set_ad_fill("admob", false);
  run(1);
  ASSERT_FALSE(unit().is_ready()) << "the reload after the close found no fill";
  show();
  // The count is still 1 from the early close. Even with nothing to show, the failure waits for a
  // later frame, so a caller is not called back before its own request returns.
  EXPECT_EQ(failed, 1) << "never inside the request";
  run(0.1);
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(completed, 0);
}

TEST_F(RewardedInterstitialTest,
       AnyOtherNetworkServesARewardedVideoWithTheRewardedInterstitialsSubPlacement) {
  start_on(R"({"RVInters":{"RVInter":{"Enabled":true,"Network":1}}})");
  show();
  // The request's placement and sub-placement are handed on to the rewarded-video side, and no
  // interstitial unit is showing.
  EXPECT_EQ(orvanta().Placeholder_RV, P::Reward);
  EXPECT_EQ(orvanta().RV_subPlaceholder, "Spin");
  EXPECT_EQ(units().showing(), nullptr);
}

TEST_F(RewardedInterstitialTest, SwitchedOffItShowsNothingAndRunsNoCallback) {
  start_on(R"({"RVInters":{"RVInter":{"Enabled":false,"Network":2}}})");
  show();
  run(0.5);
  EXPECT_TRUE(logged("Orvanta: Rewarded Inters are Nor Admob or They are Not Enabled."));
  // The sum covers both counters, so it is zero only if neither callback ran.
  EXPECT_EQ(completed + failed, 0);
}

}  // namespace
