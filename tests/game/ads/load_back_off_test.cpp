// The retry of failed loads: 2^min(6, n) seconds of game time, n counting every retry of the run.

#include <gtest/gtest.h>

#include <vector>

#include "game/ads/interestitials_manager.hpp"
#include "game/ads/load_back_off.hpp"
#include "sdk/ads/interstitial_units.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace {


TEST(LoadBackOff, TheDelaysDoubleUpToSixtyFourSecondsAndStayThere) {
  LoadBackOff back_off;
  std::vector<double> delays;
  for (int i = 0; i < 8; ++i) delays.push_back(back_off.next_delay());
  EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16, 32, 64, 64, 64}));
  EXPECT_EQ(back_off.retryAttempt, 8);
  EXPECT_EQ(back_off.retryDelay, 64);
}

class InterstitialBackOffTest : public ads_test::AdsTest {
 protected:
  InterstitialBackOffTest() { load_profile(R"({"ads":{"max":{"fill":false,"latency_seconds":0}}})"); }
  static constexpr const char* request = "Orvanta: Call Sent to Load Max Inter 1";
  // Once MAX has started, the start-up asks for the first ads of the shipped document, whose
  // default placement takes its interstitials from MAX.
  void start() {
    orvanta();
    engine.step(frame);
    initialise();
    ASSERT_GT(next_request_time(5), 0) << "no first request once the networks started";
    ASSERT_EQ(count_logged(request), 1);
  }
  // Game time of the next load request, stepping one frame at a time.
  double next_request_time(double give_up_after = 100) {
    const int before = count_logged(request);
    for (double waited = 0; waited < give_up_after; waited += frame) {
      engine.step(frame);
      if (count_logged(request) > before) return engine.time().time();
    }
    return -1;
  }
};

TEST_F(InterstitialBackOffTest, SevenFailuresInARowWaitTheirDelaysOnTheGameClockThenTheUnitFills) {
  start();
  InterestitialsManager& manager = InterestitialsManager::Instance();
  double requested = engine.time().time();
  for (double delay : {2, 4, 8, 16, 32, 64, 64}) {
    const double at = next_request_time();
    ASSERT_GT(at, 0) << "no retry after a failure";
    // The failure answers on the frame after the request, and the retry waits its delay from there.
    EXPECT_GE(at - requested, delay) << delay;
    EXPECT_LE(at - requested, delay + 3 * frame) << delay;
    requested = at;
    if (delay == 64 && manager.backOff.retryAttempt == 7)
      engine.service<engine::DeviceProfile>().set_ad_fill("max", true);
  }
  run(0.1);
  EXPECT_TRUE(manager.MaxAdAvailable);
  EXPECT_TRUE(engine.service<sdk::InterstitialUnits>().max.is_ready());
  EXPECT_TRUE(logged("Orvanta: Max Inter Ad Loaded 1 with Network:AppLovin"));
  EXPECT_EQ(next_request_time(70), -1) << "a filled unit asks for nothing";
}

TEST_F(InterstitialBackOffTest, AFillInBetweenDoesNotShortenTheNextDelay) {
  engine.service<engine::DeviceProfile>().set_ad_fill("max", true);
  start();
  InterestitialsManager& manager = InterestitialsManager::Instance();
  manager.backOff.retryAttempt = 5;  // five retries earlier in the run
  run(0.1);
  ASSERT_TRUE(manager.MaxAdAvailable);
  // The ad fails to display: the unit is empty again and the retry waits the longest delay.
  engine.service<engine::DeviceProfile>().set_ad_setting("max", "fail_show", true);
  engine.service<engine::DeviceProfile>().advance_clock(std::chrono::seconds(100));
  orvanta().SDKsessionNumber = 2;  // the shipped document shows interstitials from the second session
  EXPECT_TRUE(orvanta().ShowInterestitial(Orvanta::Placeholders::Default, ""));
  const double shown = engine.time().time();
  const double at = next_request_time();
  EXPECT_FALSE(manager.MaxAdAvailable);
  EXPECT_GE(at - shown, 64);
  EXPECT_LE(at - shown, 64 + 3 * frame);
  EXPECT_EQ(manager.backOff.retryDelay, 64);
}

}  // namespace
