// Power-ups granted by rewarded videos: the power-up panel, the offer panel, videos that do not
// complete, and videos that end after their level was left.
#include <gtest/gtest.h>

#include "engine/device/device_profile.hpp"
#include "tests/game/powerups/power_up_fixture.hpp"

namespace game_test {
namespace {

// Follows rewarded videos from the request to the grant. A test opens a panel, asks for a video,
// then ends it through the simulated ad: finishing leads to a grant on a later frame, closing
// early to none. The store, the panel and the clock are therefore read after a step, not straight
// after the ad ends.
class RewardedGrantsTest : public PowerUpTest {};

TEST_F(RewardedGrantsTest, AVideoWatchedToTheEndGrantsOneFromEachPageAndClosesThePanel) {
  play_with(0, 0);
  // Member pointers let one loop put the three pages through identical steps, each with its own
  // store key and event name.
  struct Case {
    void (inAppPanelManager::*open)();
    void (inAppPanelManager::*watch)();
    const char* key;
    const char* event;
  };
  for (const Case& c :
       {Case{&inAppPanelManager::openCompass, &inAppPanelManager::showRewardedVideoCompass, "COMPASS",
             "Rewarded_Compass"},
        Case{&inAppPanelManager::openMagnifier, &inAppPanelManager::showRewardedVideoMagnifier, "MAGNIFIER",
             "Rewarded_Magnifier"},
        Case{&inAppPanelManager::openTimer, &inAppPanelManager::showRewardedVideoTimer, "TIMER",
             "Rewarded_Timer"}}) {
    (panel().*c.open)();
    (panel().*c.watch)();
    ASSERT_TRUE(ad_showing()) << c.key;
    finish_ad();
    EXPECT_EQ(store().get_int(c.key), 0) << "the grant comes on a later frame";
    engine.step(frame);
    EXPECT_EQ(store().get_int(c.key), 1) << c.key;
    EXPECT_FALSE(store().has_unsaved_changes());
    EXPECT_TRUE(event_sent(c.event)) << c.event;
    EXPECT_FALSE(shown(panel().MainCanvasGO));
    EXPECT_EQ(engine.time().time_scale(), 1);
    // Without this wait the next page could ask for a video before one is loaded, and the check
    // that an ad is showing would fail.
    run(1);  // the network loads the next video
  }
  // The badge was not refreshed by the test, so the grant itself must have updated it.
  EXPECT_EQ(compass().Notif_Cmps_Count_Gp_Txt->text, "1");
  EXPECT_TRUE(shown(compass().Notif_Cmps_Count_Gp_BG));
  EXPECT_FALSE(shown(compass().CompPlusBtn));
  EXPECT_TRUE(logged("DailyRewardManager.Watch_RewardedAds"));
}

TEST_F(RewardedGrantsTest, TheOfferPanelGrantsOnAFinishedVideoAndClosesWithTheClockRunning) {
  play_with(0, 0);
  offer().SetForMagnif();
  EXPECT_TRUE(shown(offer().OfferPanel));
  EXPECT_TRUE(shown(offer().MagnifRewBtn));
  EXPECT_FALSE(shown(offer().CompRewBtn));
  EXPECT_EQ(offer().HeadingTxt->text, offer().MagnifHeading);
  EXPECT_FALSE(shown(offer().NotifBg));
  EXPECT_EQ(engine.time().time_scale(), 0);
  // MagnifRewBtn is a game object, so the button component is fetched from it before the press.
  ASSERT_TRUE(offer().MagnifRewBtn->get_component<engine::ui::Button>()->press());
  run(0.5);  // the game clock is stopped; the ad counts in real time
  finish_ad();
  engine.step(frame);
  EXPECT_EQ(store().get_int("MAGNIFIER"), 1);
  EXPECT_FALSE(shown(offer().OfferPanel));
  EXPECT_EQ(engine.time().time_scale(), 1);
  EXPECT_EQ(compass().Notif_Magnif_Count_Gp_Txt->text, "1");
}

TEST_F(RewardedGrantsTest, AVideoClosedEarlyOrNotFilledGrantsNothingAndLeavesThePanelOpen) {
  play_with(0, 0);
  panel().openCompass();
  panel().showRewardedVideoCompass();
  ASSERT_TRUE(ad_showing());
  close_ad();
  // Grants arrive on a later frame, so a few frames must pass before a count of zero means
  // anything.
  run(0.1);
  EXPECT_EQ(store().get_int("COMPASS"), 0);
  EXPECT_TRUE(shown(panel().MainCanvasGO));
  EXPECT_FALSE(logged("Rewarded video not completed: Compass")) << "an ad closed early runs neither callback";

  // No fill: the reload after the close fails, and so does the next request.
  engine.service<engine::DeviceProfile>().set_ad_fill("max", false);
  // Gives the reload time to fail, so that no video is left over for the next request.
  run(1);
  set_mark();
  panel().showRewardedVideoCompass();
  EXPECT_FALSE(ad_showing());
  run(0.1);
  // A request that can't be filled does report back, unlike the ad closed early above.
  EXPECT_TRUE(logged("Rewarded video not completed: Compass"));
  EXPECT_EQ(store().get_int("COMPASS"), 0);
  EXPECT_TRUE(shown(panel().MainCanvasGO));
}

TEST_F(RewardedGrantsTest, AVideoThatEndsAfterTheLevelAndItsSceneWereLeftStillGrants) {
  play_with(0, 0);
  offer().SetForCompass();
  compass().ShowRewardedForCompass();
  ASSERT_TRUE(ad_showing());
  // The level that asked for the video goes away while the ad is still open, so the grant can't
  // depend on its objects.
  bar().BackToHome();
  engine.scenes().load("GamePlay");  // the next run of the game scene
  run(1);
  ASSERT_TRUE(ad_showing()) << "the ad covers the screen across scene loads";
  finish_ad();
  engine.step(frame);
  EXPECT_EQ(store().get_int("COMPASS"), 1);
  // compass() looks up the current instance on each call, so this reads the badge of the scene
  // loaded above.
  EXPECT_EQ(compass().Notif_Cmps_Count_Gp_Txt->text, "1");
}

}  // namespace
}  // namespace game_test
