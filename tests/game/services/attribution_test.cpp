// The attribution component's start, its revenue reports and the uninstall token, and the
// social SDK's activation reports.

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/device/application.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/fb_init.hpp"
#include "game/services/firebase_manager.hpp"
#include "game/services/orvanta_apps_flyer.hpp"
#include "sdk/attribution/apps_flyer.hpp"
#include "sdk/messaging/cloud_messaging.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace {

using Format = FirebaseManager::AdFormats;

// A new engine and log ring exist for each test, so the lists compared below start empty and can
// be matched exactly.
class AttributionTest : public services_test::ServicesTest {
 protected:
  // The framework with its placed, hidden attribution object, as the splash scene builds it.
  Orvanta_AppsFlyer& placed_apps_flyer() {
    Orvanta& framework = Orvanta::Instance();
    engine::GameObject* placed = engine.create("Orvanta_AppsFlyer", &framework.game_object());
    // Hidden before the component goes on and before the framework is told of the object, so that
    // the call to EnableByteBrewAndAppsFlyer below decides whether attribution starts.
    placed->set_active(false);
    placed->add_component<Orvanta_AppsFlyer>();
    framework.AppsFlyerObj = placed;
    framework.EnableByteBrewAndAppsFlyer();
    return Orvanta_AppsFlyer::Instance();
  }
  // Keeps the order of sending and drops the parameters, so comparing the result checks number and
  // order at once.
  std::vector<std::string> names(const std::string& service) {
    std::vector<std::string> out;
    for (const auto& e : events(service)) out.push_back(e.name);
    return out;
  }
};

TEST_F(AttributionTest, StartFollowsTheFrameworkSettingsAndHandsOverOneMessagingToken) {
  FirebaseManager::Instance().InitializeFirebase();
  // Firebase has to be ready before attribution starts: the next test skips this step and gets no
  // uninstall token.
  run(2);
  // Both flags are set before placed_apps_flyer(), because the start happens inside that call.
  // Afterwards debug is expected on and both consents refused, with GDPR still marked as applying.
  Orvanta::Instance().isTestModeEnabled = true;
  Orvanta::Instance().isChildDirected = true;
  Orvanta_AppsFlyer& af = placed_apps_flyer();
  EXPECT_TRUE(af.AppsFlyerInit_Sent);
  const sdk::AppsFlyer& service = engine.service<sdk::AppsFlyer>();
  EXPECT_TRUE(service.is_debug());
  EXPECT_FALSE(service.tcf_data_collection());
  EXPECT_TRUE(service.consent().gdpr_applies);
  EXPECT_FALSE(service.consent().data_usage);
  EXPECT_FALSE(service.consent().personalized_ads);
  run(3);
  Orvanta::Instance().EnableByteBrewAndAppsFlyer();  // the main menu entered again
  run(1);
  // Matching the whole list, not just finding an entry, shows that entering the menu again handed
  // over no second token.
  EXPECT_EQ(names("appsflyer"), std::vector<std::string>{"uninstall_token"});
  EXPECT_EQ(events("appsflyer")[0].params.at("token"), sdk::CloudMessaging::default_token);
  EXPECT_TRUE(logged("Orvanta: onConversionDataSuccess - Organic Install")) << "answered after start";
}

TEST_F(AttributionTest, WithoutFirebaseNoTokenIsAskedForAndSwitchedOffNothingStarts) {
  Orvanta::Instance().EnableAppsflyer = false;
  Orvanta_AppsFlyer& af = placed_apps_flyer();
  // Even a direct call respects the switch: it leaves AppsFlyerInit_Sent false and logs a line
  // instead.
  af.initAppsFlyer();
  EXPECT_FALSE(af.AppsFlyerInit_Sent);
  EXPECT_TRUE(logged("Orvanta: AppsFlyer Obj is Not Added to Scene."));
  // The same placed object starts once the switch is on, so the earlier refusal leaves nothing
  // behind that blocks a later start.
  Orvanta::Instance().EnableAppsflyer = true;
  Orvanta::Instance().EnableByteBrewAndAppsFlyer();
  EXPECT_TRUE(Orvanta_AppsFlyer::Instance().AppsFlyerInit_Sent);
  // Leaves time for a token to arrive, so that an empty list means none was requested.
  run(3);
  EXPECT_TRUE(engine.service<sdk::AppsFlyer>().running());
  EXPECT_TRUE(events("appsflyer").empty()) << "Firebase was not ready: no messaging subscription";
}

TEST_F(AttributionTest, RevenueGoesToTheServiceOnceStartedAndFullScreenAdsAddAnAdView) {
  Orvanta_AppsFlyer& af = placed_apps_flyer();
  Orvanta::Instance().LogAFExtraEvents = true;
  run(1);
  af.trackAdmobRevenue({.value_micros = 1234567, .currency_code = "EUR"}, Format::RewardedVideo);
  af.trackMaxRevenue({.ad_unit_identifier = "u1", .network_name = "NetB", .ad_format = "BANNER", .revenue = 0.5},
                     Format::Banner);
  // Two reports give three events: the rewarded video sends ad_revenue and then af_ad_view, the
  // banner its ad_revenue alone.
  EXPECT_EQ(names("appsflyer"), (std::vector<std::string>{"ad_revenue", "af_ad_view", "ad_revenue"}));
  const auto admob = events("appsflyer")[0].params;
  EXPECT_EQ(admob.at("monetization_network"), "NoNetworkDefined");
  // The report is in millionths: 1234567 micros become 1.234567. Both sides are compared as
  // floats, the precision the text is read back in.
  EXPECT_EQ(std::stof(admob.at("revenue")), 1.234567f);
  EXPECT_EQ(admob.at("ad_type"), "RewardedVideo");
  EXPECT_EQ(events("appsflyer")[1].params.at("ad_type"), "RewardedVideo");
  const auto max = events("appsflyer")[2].params;
  EXPECT_EQ(max.at("monetization_network"), "NetB");
  EXPECT_EQ(max.at("ad_unit"), "u1");
  // The Max report passes on its own ad_format text, hence "BANNER" and not the enumeration's
  // "Banner"; the AdMob report above uses the enumeration's name.
  EXPECT_EQ(max.at("ad_type"), "BANNER");
  EXPECT_TRUE(logged("Orvanta: MMP Revenue Log Successful for Max Impression Data"));
}

TEST_F(AttributionTest, RevenueBeforeInitialisationIsOnlyLogged) {
  // No object was placed and the framework was not asked to enable anything, so the report meets a
  // component that has not been initialised.
  Orvanta_AppsFlyer::Instance().trackAdmobRevenue({.value_micros = 1, .currency_code = "USD"}, Format::Banner);
  run(1);
  EXPECT_TRUE(logged("Either AppsFlyer SDK is not Inited or AppsFlyer Orvanta Obj is Not Placed in Scene"));
  EXPECT_TRUE(events("appsflyer").empty());
}

TEST_F(AttributionTest, TheSocialSdkHearsOfEveryActivationFromTheFirstFrameOn) {
  engine.create("FBInit")->add_component<FBInit>();
  // Six frames, too few for the SDK to finish initialising; the activation is expected within the
  // next half second.
  run(0.1);
  EXPECT_TRUE(events("facebook").empty()) << "initialising first";
  run(0.5);
  EXPECT_EQ(names("facebook").size(), 1u);
  auto& app = engine.service<engine::Application>();
  app.set_paused(true);
  run(0.1);
  EXPECT_EQ(names("facebook").size(), 1u) << "pausing is no activation";
  // Coming back from the pause is what counts as the second activation, one event for one resume.
  app.set_paused(false);
  run(0.1);
  EXPECT_EQ(names("facebook"), (std::vector<std::string>{"fb_mobile_activate_app", "fb_mobile_activate_app"}));
}

}  // namespace
