// App-open ads: the start-up open ad against the splash wait, the resume spacing, the first
// focus change and MAX's preload retries.

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/probes.hpp"
#include "engine/core/scene.hpp"
#include "engine/device/application.hpp"
#include "engine/store/settings_store.hpp"
#include "game/ads/open_ads_manager.hpp"
#include "sdk/ads/ad_networks.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace {

using ads_test::padded;

// Fixture that plays out the start-up road from splash to game scene. The helpers observe it from
// outside: which scene is active, whether an ad covers the screen, and what has been logged.
class OpenAdsTest : public ads_test::AdsTest {
 protected:
  // The framework made in a splash scene, as the boot makes it, with an empty game scene behind.
  void boot(const nlohmann::json& profile) {
    // The profile must be in place before the framework is made, because the ad networks take
    // their start and latency times from it. The splash scene gets one frame to become active, so
    // the framework wakes up inside it.
    load_profile(profile.dump());
    engine.scenes().register_builder("SplashScene", [](engine::Scene&) {});
    engine.scenes().register_builder("GamePlay", [](engine::Scene&) {});
    engine.scenes().load("SplashScene");
    engine.step(frame);
    orvanta();
  }
  // From the third session the shipped document asks for a start-up open ad on AdMob, within
  // its 7 s splash wait.
  void boot_third_session(double open_ad_latency) {
    // The stored number is that of the sessions already played, so 2 makes this run the third.
    engine::store::settings().set_int("SDKsessionNumber", 2);
    // Both networks start without delay, which leaves the open ad's latency as the only time that
    // decides between the two start-up outcomes.
    boot({{"ads",
           {{"max", {{"start_seconds", 0}}},
            {"admob", {{"start_seconds", 0}, {"latency_seconds", open_ad_latency}}}}}});
  }
  // Runs until the launch road has begun (its log line).
  void run_until_launch() {
    // Capped at 600 frames so that a launch that never begins ends in failed expectations, not an
    // endless loop. Stopping on the log line gives the tests a common zero for their timings.
    for (int i = 0; i < 600 && !logged("OpenAdsManager: StartOpenAdLogic Started."); ++i) engine.step(frame);
  }
  OpenAdsManager& manager() { return OpenAdsManager::Instance(); }
  bool ad_showing() { return engine.service<engine::Probes>().ad_showing(); }
  // The active scene can be null, so it is tested before its name is read.
  bool in_game_scene() { return engine.scenes().active() && engine.scenes().active()->name() == "GamePlay"; }
};

TEST_F(OpenAdsTest, AStartUpOpenAdLoadedJustInsideTheSplashWaitShowsBeforeTheMenu) {
  boot_third_session(6.7);
  run_until_launch();
  // The ad is ready at 6.7 s and the wait ends at 7 s; 6.95 s falls between them, so the ad must
  // be up while the splash is still the active scene.
  run(6.95);
  EXPECT_TRUE(ad_showing());
  EXPECT_FALSE(in_game_scene()) << "the splash stays under the ad";
  ASSERT_EQ(orvanta().adDataList.size(), 1u) << "the open ad's revenue waits for the menu";
  EXPECT_EQ(orvanta().adDataList[0].AdFormat, FirebaseManager::AdFormats::OpenAd);
  // This expectation also performs the close. The menu is reached only through it, within the 0.2
  // s that follow.
  EXPECT_EQ(engine.service<engine::Probes>().ad_action("close"), "");
  run(0.2);
  EXPECT_TRUE(in_game_scene());
  EXPECT_TRUE(logged("Orvanta: Call sent to Show MainMenu from OnAdFullScreenContentClosed"));
  EXPECT_FALSE(logged("Timer Over For OpenAd To Show"));
}

TEST_F(OpenAdsTest, AStartUpOpenAdLoadedJustAfterTheSplashWaitIsDroppedAndTheNextShowWorks) {
  boot_third_session(7.3);
  run_until_launch();
  // At 7.05 s the wait has just run out and the ad, due at 7.3 s, is not there yet, so the scene
  // switch goes ahead without it.
  run(7.05);
  EXPECT_TRUE(logged("OpenAdsManager: Scene Switched after Waiting for Ad. 7S"));
  run(0.1);
  EXPECT_TRUE(in_game_scene());
  EXPECT_TRUE(logged("Orvanta: Call sent to Show MainMenu from MaxWaitToSwitchScenes"));
  // Takes the clock to about 7.65 s, beyond the late ad's arrival at 7.3 s. It must not pop up
  // over the game by itself.
  run(0.5);
  EXPECT_FALSE(ad_showing());
  EXPECT_EQ(count_logged("OpenAdsManager: Timer Over For OpenAd To Show"), 1);
  // Raising the request by hand shows that the late ad was kept, not thrown away: it appears
  // within 0.1 s.
  manager().ShowOpenAd = true;
  run(0.1);
  EXPECT_TRUE(ad_showing()) << "the kept ad shows at the next request";
}

TEST_F(OpenAdsTest, AResumeAdNeedsStrictlyMoreThanThirtySecondsSinceTheLastAd) {
  engine::store::settings().set_int("SDKsessionNumber", 4);
  boot({{"network", false}});
  run(0.5);
  for (const auto& [seconds, shows] : {std::pair{29, false}, std::pair{30, false}, std::pair{31, true}}) {
    // The time of the last ad is moved back instead of letting the clock run, which hits the limit
    // exactly: 29 s and 30 s answer no, 31 s answers yes.
    orvanta().lastAdShownTime = engine.service<engine::WallClock>().now_utc() - std::chrono::seconds(seconds);
    EXPECT_EQ(manager().shouldShowOpenAdOnAppStateChanged(), shows) << seconds << " s";
  }
  // The loop ended on 31 s, where the answer was yes, so the pause alone turns it to no.
  orvanta().pauseOpenAdsTemporarily();
  EXPECT_FALSE(manager().shouldShowOpenAdOnAppStateChanged()) << "the open-ad pause holds it back";
}

TEST_F(OpenAdsTest, TheFirstFocusChangeOfARunIsOnlyCounted) {
  boot(nlohmann::json::object());
  run(3);
  auto& app = engine.service<engine::Application>();
  // The first loss of focus raises the counter to 1 but logs no move to the background. The regain
  // that follows is handled normally and logs its line.
  app.set_focused(false);
  EXPECT_EQ(orvanta().FocusCounter, 1);
  EXPECT_FALSE(logged("Orvanta: The App is in Bckground"));
  app.set_focused(true);
  EXPECT_TRUE(logged("Orvanta: The App is No Longer in Bckground"));
}

TEST_F(OpenAdsTest, MaxPreloadingRetriesThreeTimesAfterFailuresAndASuccessResetsTheCount) {
  boot({{"ads", {{"max", {{"fill", false}, {"latency_seconds", 0.2}}}}}});
  run(3);
  reader().setRemoteJson(padded(R"({"OpenAds":{"OpenAd":{"Network":1,"PreLoadOpenAd":true}}})"));
  // Set directly on the manager as well, so the retries do not depend on when the document's
  // switches are applied.
  manager().preLoadOpenAd = true;
  auto& unit = *engine.service<sdk::AdNetworks>().app_open("max");
  // The start-up may already have asked for ads, so only the difference from this count is judged.
  const int before = unit.loads();
  manager().LoadOpenAds(false);
  // Four tries at 0.2 s latency take about 0.8 s. The rest of the 3 s would expose a fourth retry.
  run(3);
  EXPECT_EQ(unit.loads() - before, 4) << "one load and three retries, no fourth";
  EXPECT_EQ(count_logged("OpenAdsManager: OpenAd Pre Loading is Enabled, Loading OpenAd"), 3);
  // Four loads failed, yet the counter stops at 3, the number of retries granted.
  EXPECT_EQ(manager().OpenAdFailedCounter, 3);

  engine.service<engine::DeviceProfile>().set_ad_fill("max", true);
  // With the retries used up the next load has to be asked for explicitly. Half a second covers
  // the 0.2 s latency, and the success puts the counter back to 0.
  manager().LoadOpenAds(false);
  run(0.5);
  EXPECT_TRUE(unit.is_ready());
  EXPECT_EQ(manager().OpenAdFailedCounter, 0);
}

}  // namespace
