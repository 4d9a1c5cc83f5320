// The attribution, messaging and social stand-ins answer on later frames, fail as the services
// profile says, and hold or drop what arrives before they are up.

#include <gtest/gtest.h>

#include "sdk/attribution/apps_flyer.hpp"
#include "sdk/messaging/cloud_messaging.hpp"
#include "sdk/social/facebook.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace {

class StandInsTest : public services_test::ServicesTest {
 protected:
  sdk::AppsFlyer& apps_flyer() { return engine.service<sdk::AppsFlyer>(); }
  // Keeps the order in which the events were recorded, so comparisons check sequence as well as
  // content.
  std::vector<std::string> names(const std::string& service) {
    std::vector<std::string> out;
    for (const auto& e : events(service)) out.push_back(e.name);
    return out;
  }
  void start_apps_flyer() {
    // The callbacks are handed over in init, before start, and write to the fixture's strings,
    // which stay empty until an answer comes.
    apps_flyer().init("key", "app", {.on_success = [this](const std::string& d) { conversion = d; },
                                     .on_failure = [this](const std::string& e) { conversion_error = e; }});
    apps_flyer().start();
  }
  std::string conversion, conversion_error;
};

TEST_F(StandInsTest, AttributionHoldsEventsUntilStartedThenAnswersConversionDataLater) {
  load_profile(R"({"remote_config":{"appsflyer":{"latency_seconds":0.5,
                   "conversion_data":{"af_status":"Non-organic","media_source":"video"}}}})");
  // An event meets one of two fates before the service runs: sent before start() it is logged and
  // lost, sent after start() it is held until the latency has passed.
  apps_flyer().send_event("too_early", {});
  EXPECT_TRUE(logged("AppsFlyer: too_early sent before start; not sent"));
  start_apps_flyer();
  apps_flyer().send_event("first", {{"k", "v"}});
  apps_flyer().log_ad_revenue("net", "GoogleAdMob", "EUR", 0.5, {{"ad_type", "Banner"}});
  run(0.45);
  EXPECT_TRUE(events("appsflyer").empty()) << "still starting just before the latency";
  EXPECT_FALSE(apps_flyer().running());
  run(0.1);
  EXPECT_TRUE(apps_flyer().running());
  // The event sent too early is absent, and the ad revenue appears as an ordinary event behind the
  // one sent before it.
  EXPECT_EQ(names("appsflyer"), (std::vector<std::string>{"first", "ad_revenue"}));
  EXPECT_TRUE(conversion.empty()) << "conversion data comes after the start, not with it";
  run(0.55);
  EXPECT_EQ(conversion, R"({"af_status":"Non-organic","media_source":"video"})");
  // Index 1 is the revenue event. The currency argument and the caller's extra ad_type entry end
  // up in the same parameter map.
  const auto revenue = events("appsflyer").at(1).params;
  EXPECT_EQ(revenue.at("currency"), "EUR");
  EXPECT_EQ(revenue.at("ad_type"), "Banner");
}

TEST_F(StandInsTest, AFailedAttributionStartDropsWhatItHeld) {
  load_profile(R"({"remote_config":{"appsflyer":{"fail":true}}})");
  start_apps_flyer();
  // Sent after start() but before its outcome is known, so this is the one held event the log line
  // counts.
  apps_flyer().send_event("held", {});
  run(1);
  EXPECT_FALSE(apps_flyer().running());
  EXPECT_TRUE(events("appsflyer").empty());
  EXPECT_TRUE(logged("AppsFlyer: start failed; 1 held events dropped"));
  EXPECT_TRUE(conversion.empty());
}

TEST_F(StandInsTest, ConversionDataCanFailAndAnOrganicInstallIsTheDefault) {
  start_apps_flyer();
  run(1);
  EXPECT_NE(conversion.find(R"("af_status":"Organic")"), std::string::npos) << conversion;
  load_profile(R"({"remote_config":{"appsflyer":{"conversion_fails":true}}})");
  // The fixture's string still holds the first instance's answer, so the "again " prefix marks
  // anything this second instance would wrongly report as a success.
  sdk::AppsFlyer failing(engine);
  failing.init("key", "app", {.on_success = [this](const std::string& d) { conversion = "again " + d; },
                              .on_failure = [this](const std::string& e) { conversion_error = e; }});
  failing.start();
  run(1);
  // rfind with position 0 matches only at the start of the string, so npos means the prefix is not
  // there.
  EXPECT_EQ(conversion.rfind("again", 0), std::string::npos);
  EXPECT_FALSE(conversion_error.empty());
}

TEST_F(StandInsTest, TheMessagingTokenArrivesOnceForEachSubscriber) {
  load_profile(R"({"remote_config":{"messaging":{"token":"tok-1","latency_seconds":0.3}}})");
  auto& messaging = engine.service<sdk::CloudMessaging>();
  std::vector<std::string> early, late;
  messaging.on_token_received([&early](const std::string& t) { early.push_back(t); });
  // 0.25 seconds is short of the 0.3 latency; the next 0.1 brings the total to 0.35.
  run(0.25);
  EXPECT_TRUE(early.empty());
  run(0.1);
  EXPECT_EQ(early, std::vector<std::string>{"tok-1"});
  // The token is already known here, yet a late subscriber still has to wait for a later frame,
  // and the early one must not hear it twice.
  messaging.on_token_received([&late](const std::string& t) { late.push_back(t); });
  EXPECT_TRUE(late.empty()) << "never inside the subscriber's own call";
  run(2);
  EXPECT_EQ(early.size(), 1u);
  EXPECT_EQ(late, std::vector<std::string>{"tok-1"});
}

TEST_F(StandInsTest, NoMessagingTokenWhenTheServiceFailsOrIsOffline) {
  for (const char* profile : {R"({"remote_config":{"messaging":{"fail":true}}})", R"({"network":false})"}) {
    load_profile(profile);
    // A new instance for each profile, so no token from the first pass can reach the second.
    sdk::CloudMessaging messaging(engine);
    int received = 0;
    messaging.on_token_received([&received](const std::string&) { ++received; });
    run(1);
    EXPECT_EQ(received, 0) << profile;
  }
}

TEST_F(StandInsTest, TheSocialSdkReportsActivationOnlyOnceInitialised) {
  auto& facebook = engine.service<sdk::Facebook>();
  // This call is not kept for later: after initialisation the event list holds a single
  // activation, from the second call.
  facebook.activate_app();
  EXPECT_TRUE(logged("Facebook: app activation before initialisation; not sent"));
  int completed = 0;
  facebook.init([&completed] { ++completed; });
  EXPECT_EQ(completed, 0);
  run(0.5);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(facebook.is_initialized());
  facebook.activate_app();
  EXPECT_EQ(names("facebook"), std::vector<std::string>{"fb_mobile_activate_app"});

  load_profile(R"({"remote_config":{"facebook":{"fail":true}}})");
  // The counter carries on from 1, so 2 means this instance completed exactly once.
  sdk::Facebook failing(engine);
  failing.init([&completed] { ++completed; });
  run(0.5);
  EXPECT_EQ(completed, 2) << "completion is reported even when initialisation fails";
  EXPECT_FALSE(failing.is_initialized());
}

}  // namespace
