/*
 * Follows level, power-up and plain events from the game's calls to what each analytics service
 * records. Most calls enter through Orvanta or FirebaseManager, and the tests then read the
 * recorded events and log lines back. Order matters throughout: a service records nothing until it
 * has been started and simulated time has run, and a level progression leaves behind the level
 * number and type that later events carry. The switches and the device-quality gate are set on the
 * live singletons before the calls they affect.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/analytics_names.hpp"
#include "game/services/byte_brew_helper.hpp"
#include "game/services/firebase_manager.hpp"
#include "game/services/orvanta_apps_flyer.hpp"
#include "sdk/bytebrew/bytebrew.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace {

using services_test::ServicesTest;
using LevelStatus = FirebaseManager::LevelStatus;
using LevelType = FirebaseManager::LevelType;
using FailReason = FirebaseManager::LevelFailReason;

class AnalyticsTest : public ServicesTest {
 protected:
  FirebaseManager& firebase() { return FirebaseManager::Instance(); }
  void start_firebase() {
    firebase().InitializeFirebase();
    // Initialising does not finish within the call, so time is run before readiness is checked. A
    // failed ASSERT in a helper returns only from the helper; the calling test carries on, marked
    // as failed.
    run(2);
    ASSERT_TRUE(firebase().isFirebaseOkToUse());
  }
  // The service's events about levels, without its uninstall-token calls.
  std::vector<engine::RecordedEvent> level_events(const std::string& service) {
    auto sent = events(service);
    // The uninstall-token calls are removed from a local copy, so the recorded events themselves
    // stay as they were.
    std::erase_if(sent, [](const engine::RecordedEvent& e) { return e.name == "uninstall_token"; });
    return sent;
  }
  // A started ByteBrew helper, as after the game scene was entered.
  void start_bytebrew() {
    engine::GameObject* holder = engine.create("ByteBrewHelper");
    holder->add_component<ByteBrewHelper>();
    // The helper starts the service over simulated time, so events sent straight after adding the
    // component could come too early.
    run(4.5);
    ASSERT_TRUE(engine.service<sdk::ByteBrew>().is_initialized());
  }
};

TEST(AnalyticsNames, MembersTravelByNameAndUnknownNumbersAsDecimalText) {
  EXPECT_EQ(member_name(LevelStatus::LevelComplete), "LevelComplete");
  EXPECT_EQ(member_name(LevelType::HardMode), "HardMode");
  EXPECT_EQ(member_name(LevelType::Mission), "Mission");
  EXPECT_EQ(member_name(FailReason::OutOfTime), "OutOfTime");
  EXPECT_EQ(member_name(FirebaseManager::AdFormats::RewardedInterestitial), "RewardedInterestitial");
  EXPECT_EQ(member_name(FirebaseManager::AdStatus::AdFailedToShow), "AdFailedToShow");
  EXPECT_EQ(member_name(FirebaseManager::PowerUpNames::PowerUp10), "PowerUp10");
  EXPECT_EQ(member_name(Orvanta::Placeholders::Shop), "Shop");
  // None of these three numbers belongs to a named member, so the number itself is the text, sign
  // included. An out-of-range value can thus still be told apart in an event.
  EXPECT_EQ(member_name(static_cast<LevelType>(13)), "13");
  EXPECT_EQ(member_name(static_cast<FirebaseManager::PowerUpNames>(-1)), "-1");
  EXPECT_EQ(member_name(static_cast<Orvanta::Placeholders>(40)), "40");
}

TEST_F(AnalyticsTest, ALevelProgressionReachesFirebaseNamedAfterItsStatusAndIsRememberedForLaterEvents) {
  start_firebase();
  // The day is not an argument of the progression call. It is read from the framework and comes
  // out as "CurrentDay" below.
  Orvanta::Instance().UserDayPlayingTheGame = 3;
  Orvanta::Instance().logLevelProgression(LevelStatus::LevelStart, LevelType::HardMode, 4,
                                          FailReason::NotApplicable);
  EXPECT_TRUE(logged("Orvanta: ProgressionEvent::LevelStart:HardMode:4: NotApplicable"));
  auto sent = events("firebase");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "LevelStart");
  // The whole map is compared, so an added parameter fails the test as surely as a missing one.
  // The fail reason is sent even for a level start.
  EXPECT_EQ(sent[0].params, (std::map<std::string, std::string>{{"LevelType", "HardMode"},
                                                                {"LevelNo", "4"},
                                                                {"LevelFailReason", "NotApplicable"},
                                                                {"CurrentDay", "3"}}));

  Orvanta::Instance().logPowerUpUsage(FirebaseManager::PowerUpNames::PowerUp2, "Magnifier");
  sent = events("firebase");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].name, "PowerUpUsed");
  // The power-up call was given no level. Number 4 and HardMode are what the progression before it
  // left in FirebaseManager.
  EXPECT_EQ(sent[1].params.at("LevelNo"), "4");
  EXPECT_EQ(sent[1].params.at("LevelType"), "HardMode");
  EXPECT_EQ(sent[1].params.at("StandardPowerUpName"), "PowerUp2");
  EXPECT_EQ(sent[1].params.at("GamePowerUpName"), "Magnifier");
}

TEST_F(AnalyticsTest, BeforeAnyProgressionPowerUpsCarryTheUnknownLevel) {
  start_firebase();
  firebase().logPowerUpUsage(FirebaseManager::PowerUpNames::PowerUp1, "Compass");
  // With no progression logged, the remembered level is still at its starting values, -1 and
  // Default. The event is sent with those rather than dropped.
  EXPECT_TRUE(logged("PowerUp Used::: PowerUp1 ::: Compass LevelNo: -1, LevelType: Default"));
  EXPECT_EQ(events("firebase").at(0).params.at("LevelNo"), "-1");
}

TEST_F(AnalyticsTest, NothingReachesFirebaseBeforeItIsReadyOrWithCustomLogsOff) {
  // The first two calls come before Firebase is started. They are only logged, not kept for later:
  // the event list is still empty further down, after the service has become ready.
  firebase().logEvent("Opened");
  firebase().logLevelProgression(LevelStatus::LevelStart, LevelType::Classic, 0, FailReason::NotApplicable);
  EXPECT_TRUE(logged("[Firebase] Firebase is not ready for analytics logging."));
  EXPECT_TRUE(logged("Firebase has issues cannot log Event, Cannot Log Progression Event to Firebase."));
  start_firebase();
  // From here on Firebase is ready, so the custom-log switch alone holds back the next two events.
  // The plain event at the end gets through and confirms this.
  Orvanta::Instance().enableFirebaseLogs = false;
  firebase().logLevelProgression(LevelStatus::LevelComplete, LevelType::Classic, 0,
                                 FailReason::NotApplicable);
  firebase().logPowerUpUsage(FirebaseManager::PowerUpNames::PowerUp1, "Compass");
  EXPECT_TRUE(logged("Firebase Custom Logs are Disabled, Cannot Log Progression Event to Firebase."));
  EXPECT_TRUE(logged("Firebase Custom Logs are disabled. No custom event will be logged."));
  EXPECT_TRUE(events("firebase").empty());
  firebase().logEvent("StillPlain");
  EXPECT_EQ(events("firebase").size(), 1u) << "plain events do not ask the custom-log switch";
}

TEST_F(AnalyticsTest, OneParameterEventsDropAnEmptyParameterForFirebaseButNotForByteBrew) {
  start_firebase();
  start_bytebrew();
  struct Case {
    std::string parameter, value;
    bool firebase_has_parameter;
  };
  // Firebase drops the parameter when either its name or its value is empty, but still gets the
  // event. ByteBrew keeps the pair as given, even under an empty name.
  const Case cases[] = {{"Source", "Menu", true}, {"Source", "", false}, {"", "Menu", false}};
  for (const Case& c : cases) {
    // Marking the log in each round leaves exactly the two events of this call, ByteBrew's first
    // and Firebase's second.
    const auto before = engine.service<sdk::EventLog>().last_seq();
    Orvanta::Instance().logEventWithStringValueParameter("ShopOpened", c.parameter, c.value);
    const auto sent = engine.service<sdk::EventLog>().since(before);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].service, "bytebrew");
    EXPECT_EQ(sent[0].params.at(c.parameter), c.value);
    EXPECT_EQ(sent[1].service, "firebase");
    EXPECT_EQ(sent[1].params.size(), c.firebase_has_parameter ? 1u : 0u) << c.parameter << "=" << c.value;
  }
  Orvanta::Instance().logEventWithIntValueParameter("Coins", "Amount", 25);
  const auto last = events("firebase").back();
  EXPECT_EQ(last.name, "Coins");
  EXPECT_EQ(last.params.at("Amount"), "25");
}

TEST_F(AnalyticsTest, OnAPoorDeviceWithTheGateOnOnlyPlainEventsAreSent) {
  start_firebase();
  // The gate is set up from these two switches and a device check. The check is replaced by a
  // function that returns true, so the outcome does not depend on the machine running the test.
  firebase().EnableQualityAdjuster = true;
  firebase().DisableSDKOnLowMemory = true;
  firebase().deviceQualityIsPoor = [] { return true; };
  firebase().logEventWithIntValueParameter("Coins", "Amount", 1);
  firebase().LogEventWithStringValueParameter("Shop", "Source", "Menu");
  firebase().logLevelProgression(LevelStatus::LevelStart, LevelType::Classic, 1, FailReason::NotApplicable);
  firebase().logPowerUpUsage(FirebaseManager::PowerUpNames::PowerUp1, "Compass");
  firebase().logAdmobData(FirebaseManager::AdStatus::AdClick, FirebaseManager::AdFormats::Banner, "Menu", "",
                          std::nullopt);
  firebase().logMaxAdData(FirebaseManager::AdStatus::AdClick, FirebaseManager::AdFormats::Banner, "Menu", "",
                          std::nullopt);
  // The six calls before this one are all stopped by the gate. Only this one passes, so the single
  // recorded event must be "Plain".
  firebase().logEvent("Plain");
  const auto sent = events("firebase");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "Plain");
  EXPECT_TRUE(logged("Device Quality Poor : SDK Working Stopped."));
  // The progression was turned away before its level was remembered, so the number is still -1 and
  // not the 1 that was passed.
  EXPECT_EQ(firebase().currentLevelNumber, -1);
  EXPECT_TRUE(logged("PowerUp Used::: PowerUp1 ::: Compass")) << "the power-up line comes before the gate";
}

TEST_F(AnalyticsTest, ByteBrewTimesTheLevelAndCountsItsAdsFromTheLevelStart) {
  start_bytebrew();
  ByteBrewHelper& bb = *ByteBrewHelper::Instance();
  // Watched before any level has started. The level start sets the counts back to zero, which is
  // why the failed level reports 0 interstitials.
  bb.AdWatched(FirebaseManager::AdFormats::Interestitial);
  bb.logLevelProgression(LevelStatus::LevelStart, LevelType::Classic, 2, FailReason::NotApplicable);
  // The player sets the device's clock back mid-level: the level still took the seconds played.
  engine.service<engine::DeviceProfile>().advance_clock(-std::chrono::hours(24 * 365));
  // The device clock now stands a year back, so a duration taken from it would come out near minus
  // 31.5 million seconds. The expected 4.0 can only come from time that keeps running forward.
  run(4);
  bb.logLevelProgression(LevelStatus::LevelFailed, LevelType::Classic, 2, FailReason::OutOfTime);
  const auto sent = events("bytebrew");
  // Each of the two progressions sends a pair, the event named after the status and then a
  // "progression" event: started for the first, failed for the second.
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].name, "LevelStart");
  EXPECT_EQ(sent[1].name, "progression");
  EXPECT_EQ(sent[1].params.at("type"), "started");
  EXPECT_EQ(sent[1].params.at("environment"), "Classic");
  EXPECT_EQ(sent[1].params.at("stage"), "2");
  EXPECT_EQ(sent[2].name, "LevelFailed");
  EXPECT_NEAR(std::stod(sent[2].params.at("TimeTaken")), 4.0, 0.05);
  EXPECT_EQ(sent[2].params.at("InterWatched"), "0") << "the interstitial came before the level started";
  EXPECT_EQ(sent[2].params.at("RVWatched"), "0");
  EXPECT_EQ(sent[2].params.at("FailReason"), "OutOfTime");
  EXPECT_EQ(sent[3].params.at("type"), "failed");
  // The time is only known to within 0.05 seconds, so the sent text is put into the expected line
  // instead of a fixed number.
  EXPECT_TRUE(logged("Orvanta BB:: LevelFailed : Classic : 2 : " + sent[2].params.at("TimeTaken") +
                     "Sec : 0INT : 0RV : OutOfTime"));

  bb.AdWatched(FirebaseManager::AdFormats::RewardedVideo);
  bb.AdWatched(FirebaseManager::AdFormats::RewardedInterestitial);
  bb.AdWatched(FirebaseManager::AdFormats::Banner);
  // No new level start comes between, so the counts carry on from the failed level's 0. The
  // rewarded video and the rewarded interstitial make 2, and the banner adds nothing.
  bb.logLevelProgression(LevelStatus::LevelSkip, LevelType::Classic, 2, FailReason::NotApplicable);
  const auto skip = events("bytebrew").back();
  EXPECT_EQ(skip.name, "LevelSkip");
  EXPECT_EQ(skip.params.at("RVWatched"), "2");
  EXPECT_EQ(skip.params.count("FailReason"), 0u);
  EXPECT_EQ(events("bytebrew").size(), 5u) << "a skip sends no progression event";
}

TEST_F(AnalyticsTest, AppsFlyerHearsOfCompletedLevelsOnlyOnceStartedFromItsPlacedObject) {
  start_firebase();
  Orvanta& framework = Orvanta::Instance();
  framework.LogAFExtraEvents = true;
  // The service has not been started from a placed object yet, so this level is logged as a
  // problem and lost. It is not among the events that arrive later.
  framework.logLevelProgression(LevelStatus::LevelComplete, LevelType::Classic, 1);
  EXPECT_TRUE(logged("Either AppsFlyer SDK is not Inited or AppsFlyer Orvanta Obj is Not Placed in Scene"));
  Orvanta_AppsFlyer::Instance().initAppsFlyer();
  EXPECT_TRUE(logged("Orvanta: AppsFlyer Obj is Not Added to Scene.")) << "a bare instance is not placed";

  // The object is created under the framework, inactive, and gets its component before being
  // handed over. All of that has to be in place before the enable call, which looks for a placed
  // object.
  engine::GameObject* placed = engine.create("Orvanta_AppsFlyer", &framework.game_object());
  placed->set_active(false);
  placed->add_component<Orvanta_AppsFlyer>();
  framework.AppsFlyerObj = placed;
  framework.EnableByteBrewAndAppsFlyer();
  EXPECT_TRUE(Orvanta_AppsFlyer::Instance().AppsFlyerInit_Sent);

  framework.logLevelProgression(LevelStatus::LevelStart, LevelType::Classic, 2);
  framework.logLevelProgression(LevelStatus::LevelComplete, LevelType::Classic, 2);
  // The start was requested but no time has run, so the completed level is waiting. The half
  // second below lets the service start and send it.
  EXPECT_TRUE(events("appsflyer").empty()) << "held until the service has started";
  run(0.5);
  const auto sent = level_events("appsflyer");
  // Two progressions were logged, but only the completed level is sent; the level start is not.
  // The event's name is built from the mode and number, here Classic and 2.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "af_level_achieved_Classic_2");
  EXPECT_EQ(sent[0].params.at("Mode"), "Classic");
  // With the switch off, completing level 3 adds nothing, so the count stays at the one event for
  // level 2.
  framework.LogAFExtraEvents = false;
  framework.logLevelProgression(LevelStatus::LevelComplete, LevelType::Classic, 3);
  run(0.1);
  EXPECT_EQ(level_events("appsflyer").size(), 1u);
}

TEST_F(AnalyticsTest, InstallAttributionIsOnlyLogged) {
  Orvanta_AppsFlyer& af = Orvanta_AppsFlyer::Instance();
  af.onConversionDataSuccess(R"({"af_status":"Organic"})");
  af.onConversionDataSuccess(R"({"af_status":"Non-organic","media_source":"video"})");
  // Text that cannot be parsed must not throw out of the callback, as an exception here would fail
  // the test. No particular log line is asked for.
  af.onConversionDataSuccess("not json");
  af.onConversionDataFail("timeout");
  EXPECT_TRUE(logged("Orvanta: onConversionDataSuccess - Organic Install"));
  // The second payload has no campaign field, so the line says "Unknown" in its place.
  EXPECT_TRUE(logged("Orvanta: onConversionDataSuccess - Non-organic Install from video, campaign: Unknown"));
  EXPECT_TRUE(logged("AF Conversion Data Failed with Eroor timeout"));
}

}  // namespace
