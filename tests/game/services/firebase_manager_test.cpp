/*
 * Starts Firebase from a simulated profile and checks what the manager answers before, after and
 * without a successful start. Values set in the profile stand for the console; InitializeFirebase
 * registers defaults, fetches, and then runs the game's pull hook. The fetched values in turn feed
 * the lifetime-value thresholds, the ads document and the delay between ads. Most tests therefore
 * set up the profile first, start the service, step the engine for two seconds and then read.
 */
#include "game/services/firebase_manager.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/resources/resources.hpp"
#include "game/ads/orvanta.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace {

using services_test::ServicesTest;

class FirebaseManagerTest : public ServicesTest {
 protected:
  // Looks the manager up at each use instead of keeping a reference.
  FirebaseManager& firebase() { return FirebaseManager::Instance(); }
  // The text is spliced into the profile unescaped, so it must be a complete JSON object. The
  // profile is loaded before the start because the fetch reads its values from there, and the two
  // seconds let the start and the fetch finish.
  void start_firebase(const std::string& values_json = "{}") {
    load_profile(R"({"remote_config":{"firebase":{"values":)" + values_json + "}}}");
    firebase().InitializeFirebase();
    run(2);
  }
  // Moves the device's clock without stepping a frame, so a delay can be hit to the exact second.
  void advance_clock(int seconds) {
    engine.service<engine::DeviceProfile>().advance_clock(std::chrono::seconds(seconds));
  }
};

TEST_F(FirebaseManagerTest, BeforeTheServiceIsReadyReadsAnswerTheCallersDefault) {
  EXPECT_FALSE(firebase().isFirebaseOkToUse());
  EXPECT_FALSE(firebase().IsTesting());
  // Before the start this getter gives its own default of 1.23; the next test reads 0.0 from the
  // same getter once the service is ready.
  EXPECT_DOUBLE_EQ(firebase().getTestingAppVersionValue(), 1.23);
  EXPECT_EQ(firebase().GetRemoteLong("SDK_adTimerInter", 9), 9);
  EXPECT_EQ(firebase().GetRemoteValueString("AdsConfig", "shipped"), "shipped");
  EXPECT_TRUE(logged("Orvanta: Firebase not ready. Returning default value for key: IsTesting"));
}

TEST_F(FirebaseManagerTest, OnceReadyTheServicesOwnValuesWinEvenWhenUndefined) {
  start_firebase();
  ASSERT_TRUE(firebase().isFirebaseOkToUse());
  EXPECT_TRUE(logged("Orvanta: Firebase is ready"));
  EXPECT_FALSE(firebase().IsTesting());
  EXPECT_DOUBLE_EQ(firebase().getTestingAppVersionValue(), 0.0);
  // Once ready, an undefined key reads as the service's empty value, so the caller's fallback no
  // longer applies. Callers must be prepared for "" or zero here.
  EXPECT_EQ(firebase().GetRemoteValueString("Nothing", "fallback"), "");
}

TEST_F(FirebaseManagerTest, ConsoleValuesAreReadInTheAskedFormAndAValueThatDoesNotReadGivesTheDefault) {
  start_firebase(R"({"IsTesting":"true","TestingAppVersion":"1.5","SDK_adTimerInter":"45","Broken":"many"})");
  EXPECT_TRUE(firebase().IsTesting());
  EXPECT_DOUBLE_EQ(firebase().getTestingAppVersionValue(), 1.5);
  EXPECT_EQ(firebase().GetRemoteLong("SDK_adTimerInter", 0), 45);
  EXPECT_TRUE(logged("Orvanta: Retrieved remote value for key: SDK_adTimerInter. Value: 45"));
  EXPECT_TRUE(logged("Orvanta: Retrieved remote boolean value for key: IsTesting. Value: True"));
  EXPECT_EQ(firebase().GetRemoteLong("Broken", 5), 5);
  // The default is true so that a reading of "many" as plain false would fail the check.
  EXPECT_TRUE(firebase().GetRemoteValueBool("Broken", true));
  EXPECT_DOUBLE_EQ(firebase().GetRemoteValueDouble("Broken", 2.5), 2.5);
  EXPECT_TRUE(
      logged("[Error] Exception while retrieving remote value for key: Broken. Returning default value."));
  EXPECT_TRUE(logged("[Error] Exception while retrieving remote boolean value for key: Broken."));
  EXPECT_TRUE(logged("[Error] Exception while retrieving remote double value for key: Broken."));
}

TEST_F(FirebaseManagerTest, TheGamesDefaultsAreRegisteredAndItsPullHookRunsAfterTheFetch) {
  bool pulled_when_ready = false;
  // The first hook may add to the defaults before they are registered, and the second runs once
  // the fetch is done. Both are set before start_firebase(), which steps the engine through both
  // calls while the captured flag is still in scope.
  Orvanta::Instance().setFirebaseRemoteFuntionsForGameLogic(
      [](FirebaseManager::RemoteDefaults& defaults) {
        // The manager's own entries are already in the map when the game's hook sees it.
        EXPECT_TRUE(defaults.count("LTVjson_Android"));
        EXPECT_TRUE(defaults.count("AdsConfig"));
        defaults["Var1"] = 2;
      },
      [&] { pulled_when_ready = FirebaseManager::Instance().isFirebaseOkToUse(); });
  start_firebase();
  EXPECT_TRUE(pulled_when_ready);
  // The caller's default is 0, so a 2 can only have come through the registered defaults.
  EXPECT_EQ(firebase().GetRemoteLong("Var1", 0), 2);
  EXPECT_TRUE(logged("Orvanta: Custom Default Values Set."));
}

TEST_F(FirebaseManagerTest, NoHooksIsLoggedAndTheStartGoesOn) {
  start_firebase();
  EXPECT_TRUE(logged("Firebase Default Set Values Funtion is Null, is this intentional?"));
  EXPECT_TRUE(firebase().isFirebaseOkToUse());
}

TEST_F(FirebaseManagerTest, NoConnectionOrAMissingDependencyKeepsTheServiceNotReadyForTheRun) {
  set_network(false);
  firebase().InitializeFirebase();
  run(2);
  EXPECT_FALSE(firebase().isFirebaseOkToUse());
  // The start-up scene is released even without a connection, so a player who is offline is not
  // held up.
  EXPECT_TRUE(logged("Orvanta: CanCallStartupScene from Call from Default"));

  // A second engine gives the missing dependency its own start. It is stepped by hand, since run()
  // steps the fixture's engine; 120 frames make two seconds.
  engine::Engine second;
  ASSERT_TRUE(second.service<engine::DeviceProfile>().load_text(
      R"({"remote_config":{"firebase":{"dependency_status":2}}})", "profile"));
  FirebaseManager::Instance().InitializeFirebase();
  for (int i = 0; i < 120; ++i) second.step(frame);
  EXPECT_FALSE(FirebaseManager::Instance().isFirebaseOkToUse());
  EXPECT_TRUE(logged("Orvanta: Could not resolve all Firebase dependencies: 2"));
}

TEST_F(FirebaseManagerTest, LtvThresholdsComeFromTheBuiltInDocumentAndABadRemoteOneChangesNothing) {
  start_firebase(R"({"LTVjson_Android":"not json"})");
  // The remote text does not parse, so the thresholds keep the built-in figures.
  EXPECT_NEAR(firebase().LtvDay1Top10, 0.035132, 1e-6);
  EXPECT_NEAR(firebase().LtvDay1Top50, 0.002464, 1e-6);
  EXPECT_FLOAT_EQ(firebase().ltvData.AdLTV_OneDay_Top30Percent, 0.0071549999993294477f);
  // LTVjson holds the text as fetched, even though nothing in it could be applied; it does not
  // tell which figures are in force.
  EXPECT_EQ(firebase().LTVjson, "not json");
}

TEST_F(FirebaseManagerTest, OnlyARemoteAdsDocumentLongerThanFiftyCharactersReplacesTheShippedOne) {
  const auto content = std::filesystem::temp_directory_path() / "findables-ads-config-test";
  std::filesystem::create_directories(content);
  const std::string shipped = R"({"Default":{"Name":"shipped"},"Configs":{"Config":{"SDKEnableLogs":true}}})";
  std::ofstream(content / "AdsConfig.json") << shipped;
  const std::string served = R"({"Default":{"Name":"served"},"Configs":{"Config":{"SDK_adTimerInter":12}}})";
  struct Case {
    std::string remote;
    std::string document;
    int cool_down;
  };
  // Fifty spaces sit exactly on the limit and are refused, like the empty text. The served
  // document is well over fifty characters and is applied, which changes the name to "served" and
  // the cool-down from 30 to 12.
  for (const Case& c : {Case{std::string(50, ' '), "shipped", 30}, Case{"", "shipped", 30},
                        Case{served, "served", 12}}) {
    engine::Engine run_engine;
    run_engine.service<engine::Resources>().set_root(content);
    // Built as a JSON value rather than spliced text, because the ads document travels as a string
    // and its quotes need escaping.
    nlohmann::json profile = {{"remote_config", {{"firebase", {{"values", {{"AdsConfig", c.remote}}}}}}}};
    ASSERT_TRUE(run_engine.service<engine::DeviceProfile>().load_text(profile.dump(), "profile"));
    // The shipped document is read from the content folder before the start, so there is something
    // to keep when the remote one is refused.
    PlaceholderReader::Instance().getfromFile();
    FirebaseManager::Instance().InitializeFirebase();
    EXPECT_EQ(FirebaseManager::Instance().AdsJson, shipped) << "the shipped document is read at start";
    for (int i = 0; i < 120; ++i) run_engine.step(frame);
    // AdsJson takes the fetched text even when it is too short to use. The document in force is
    // the reader's root(), checked next.
    EXPECT_EQ(FirebaseManager::Instance().AdsJson, c.remote);
    EXPECT_EQ(PlaceholderReader::Instance().root()->Default.Name, c.document) << c.remote.size();
    EXPECT_EQ(Orvanta::Instance().adTimerInter, c.cool_down) << c.remote.size();
  }
  std::filesystem::remove_all(content);
}

TEST_F(FirebaseManagerTest, TheAdDelayClockPassesOnlyStrictlyAfterTheDelayAndRestartsWhenItDoes) {
  start_firebase(R"({"SDK_adTimerInter":"30"})");
  FirebaseManager::setTime1ForAds();
  advance_clock(30);
  // An elapsed time of 30 is not greater than 30. The refusal also leaves the clock alone: one
  // more second makes 31, and the next call passes.
  EXPECT_FALSE(FirebaseManager::isDealayCompleteForAds()) << "equal is not enough";
  advance_clock(1);
  EXPECT_TRUE(FirebaseManager::isDealayCompleteForAds());
  EXPECT_FALSE(FirebaseManager::isDealayCompleteForAds()) << "the clock restarted";
  // Counted from the restart at the last pass, so 31 seconds are needed again.
  advance_clock(31);
  EXPECT_TRUE(FirebaseManager::isDealayCompleteForAds());
}

TEST_F(FirebaseManagerTest, AnUndefinedDelayPassesAsSoonAsAnyTimeHasGone) {
  FirebaseManager::setTime1ForAds();
  // An undefined delay acts as zero: no time elapsed is not greater than zero, but one second is.
  EXPECT_FALSE(FirebaseManager::isDealayCompleteForAds());
  advance_clock(1);
  EXPECT_TRUE(FirebaseManager::isDealayCompleteForAds());
}

}  // namespace
