// The native-ad hook: the holder hidden and left alone when the document switches native ads off;
// otherwise shown, and its loaded, clicked and paid events reported.

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/native_ad_holder.hpp"
#include "game/ads/native_ad_slot.hpp"
#include "testing/analytics_services.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace {

// Fixture for the native-ad slot, which sits under an object named Home that stands in for the
// menu. Tests choose the switch through build() and then read the slot, the log and the analytics
// events.
class NativeAdsTest : public ads_test::AdsTest {
 protected:
  // The framework comes up and runs a frame before the switch is written, and the switch is
  // written before the slot is built, so the slot meets the chosen value from its first frame. The
  // closing second leaves time for a load to succeed or fail.
  void build(bool enabled) {
    orvanta();
    run(frame);
    FirebaseManager::Instance().EnableNativeAds = enabled;
    home = engine.create("Home");
    build_native_ad_slot(*home);
    run(1);
  }
  // Looked up by path on each call. The lookup also finds the slot while it is inactive, which the
  // switched-off test relies on.
  engine::GameObject* slot() { return engine.find_path("*/Home/NativeAd"); }
  engine::GameObject* home = nullptr;
};

TEST_F(NativeAdsTest, SwitchedOffTheHolderStaysHiddenAndLoadsNothing) {
  build(false);
  EXPECT_FALSE(slot()->active_self());
  EXPECT_TRUE(logged("NativeAds are Disabled."));
  EXPECT_FALSE(logged("Native Ad Loaded."));
  EXPECT_FALSE(slot()->get_component<NativeAdHolder>()->hasAd());
}

TEST_F(NativeAdsTest, SwitchedOnItsAdIsDrawnPaidAtTheMenuAndATapHoldsOpenAdsBackForFifteenSeconds) {
  // Started before the slot exists, so the paid event that comes with the first load reaches both
  // the firebase and the appsflyer lists read below.
  game_support::start_every_analytics_service(engine);
  build(true);
  EXPECT_TRUE(slot()->active_self());
  EXPECT_TRUE(logged("NativeAds are Enabled."));
  EXPECT_TRUE(logged("Native Ad Loaded."));
  bool paid = false;
  for (const auto& e : events("firebase"))
    if (e.name == "AdPaid" && e.params.at("AdFormat") == "NativeAds") {
      paid = true;
      EXPECT_EQ(e.params.at("Placeholder"), "Menu");
      EXPECT_EQ(e.params.at("SubPlaceholder"), "UI");
    }
  EXPECT_TRUE(paid);
  int attributed = 0;
  // Adds one for each matching name, so a revenue event reported twice would give 2 and fail.
  for (const auto& e : events("appsflyer")) attributed += e.name == "ad_revenue";
  EXPECT_EQ(attributed, 1);

  engine::GameObject* action = engine.find_path("*/NativeAd/NativeAdCard/CallToAction");
  ASSERT_NE(action, nullptr);
  ASSERT_TRUE(action->get_component<engine::ui::Button>()->press());
  run(0.1);
  EXPECT_TRUE(logged("Native Ad Clicked."));
  EXPECT_TRUE(orvanta().isOpenAdsPaused());
  // Together with the 0.1 s above this is 14.9 s after the tap, just inside the fifteen. The next
  // 0.2 s makes it 15.1 s, just past the end.
  run(14.8);
  EXPECT_TRUE(orvanta().isOpenAdsPaused());
  run(0.2);
  EXPECT_FALSE(orvanta().isOpenAdsPaused());
}

TEST_F(NativeAdsTest, AFailedLoadIsReportedAndTriedAgain) {
  // Loaded before build(), so the very first request already finds no fill.
  load_profile(R"({"ads":{"admob":{"fill":false,"native_refresh_seconds":2}}})");
  build(true);
  EXPECT_EQ(count_logged("Native Ad Failed to Load."), 1);
  engine.service<engine::DeviceProfile>().set_ad_fill("admob", true);
  // The first try failed within build()'s single second, short of the 2 s refresh, hence exactly
  // one failure. These 2 s bring the total to 3 s, past the refresh, and the retry now finds an
  // ad.
  run(2);
  EXPECT_TRUE(logged("Native Ad Loaded."));
  EXPECT_NE(engine.find_path("*/NativeAd/NativeAdCard/Headline"), nullptr);
}

}  // namespace
