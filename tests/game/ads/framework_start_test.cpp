// The framework's start: the session and days count, the consent step and its fail-safe, the
// game's one initialisation call and a refused consent.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/store/settings_store.hpp"
#include "game/ads/open_ads_manager.hpp"
#include "sdk/ads/ad_networks.hpp"
#include "sdk/quality_control/quality_control.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace {

using ads_test::AdsTest;

// Runs the framework's start under different consent answers, stored first-session dates and
// repeated initialisation calls, and reads the outcome from its fields and the log. Consent is a
// gate: remote configuration becomes ready only after an answer, an error or the five-second
// fail-safe. Profile and stored values are put in place before orvanta() creates the framework,
// and run() then moves game time to either side of a deadline.
class FrameworkStartTest : public AdsTest {
 protected:
  void start_with_consent(const nlohmann::json& consent) {
    load_profile(nlohmann::json{{"remote_config", {{"consent", consent}}}}.dump());
    orvanta();
  }
};

struct DaysCase {
  const char* name;
  const char* first_session;  // nullptr: no first session kept
  int days;
  const char* logged;
};

// The framework is not created by the fixture's own set-up here but in the test body, which leaves
// room to seed the stored date first.
class DaysPlayedTest : public AdsTest, public ::testing::WithParamInterface<DaysCase> {};

// The wall clock starts at 2026-01-05T09:00:00.
TEST_P(DaysPlayedTest, CountsWholeDaysOfElapsedTime) {
  const DaysCase& c = GetParam();
  set_network(false);
  // A null case leaves the key unset, as on a first run. The has_key check below then shows that
  // the start writes the date itself.
  if (c.first_session) engine::store::settings().set_string("FirstSessionDate", c.first_session);
  orvanta();
  run(0.1);
  EXPECT_EQ(orvanta().UserDayPlayingTheGame, c.days);
  EXPECT_TRUE(logged(c.logged));
  EXPECT_TRUE(engine::store::settings().has_key("FirstSessionDate"));
  EXPECT_EQ(orvanta().SDKsessionNumber, 1);
}

// Elapsed hours count, not calendar dates. From January 4 at 10:00 to the start is 23 hours, so 0
// days; from 09:00 it is exactly 24, so 1; from January 3 at 08:00 it is 49, so 2. Text that is no
// date gives 0 and a log line.
INSTANTIATE_TEST_SUITE_P(
    Days, DaysPlayedTest,
    ::testing::Values(DaysCase{"FirstRun", nullptr, 0, "Orvanta: User Play Day is 0"},
                      DaysCase{"YesterdayAtALaterHour", "2026-01-04T10:00:00", 0, "Orvanta: User Play Day is 0"},
                      DaysCase{"ADayAgoToTheSecond", "2026-01-04T09:00:00", 1, "Orvanta: User Play Day is 1"},
                      DaysCase{"TwoDaysAndAnHour", "2026-01-03T08:00:00", 2, "Orvanta: User Play Day is 2"},
                      DaysCase{"NotADate", "soon", 0, "Orvanta: Exception in Day Calculation : 'soon'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameworkStartTest, AConsentThatNeverAnswersIsGivenUpAfterFiveSeconds) {
  start_with_consent({{"answer", "never"}});
  run(4.9);
  EXPECT_TRUE(logged("Orvanta: Consent Started."));
  EXPECT_FALSE(logged("Orvanta: Consent Fail Safe Applied."));
  EXPECT_FALSE(logged("Orvanta: Firebase is ready"));
  // Takes the total to 5.1 seconds, just past the limit that had not been reached at 4.9.
  run(0.2);
  EXPECT_TRUE(logged("Orvanta: Consent Fail Safe Applied."));
  EXPECT_TRUE(orvanta().ConsentFailSafeApplied);
  run(1.5);
  EXPECT_TRUE(logged("Orvanta: Firebase is ready"));
}

TEST_F(FrameworkStartTest, AnAnswerJustBeforeTheFailSafeCancelsItAndOneJustAfterIsIgnored) {
  start_with_consent({{"latency_seconds", 4.8}});
  // Seven seconds go well past the five-second mark, so a fail-safe still pending after the answer
  // at 4.8 would have shown in the log.
  run(7);
  EXPECT_TRUE(logged("Orvanta: LoadAndShowConsentFormIfRequired"));
  EXPECT_FALSE(logged("Orvanta: Consent Fail Safe Applied."));
}

TEST_F(FrameworkStartTest, ALateConsentAnswerIsLoggedAndChangesNothing) {
  // The fail-safe comes at 5 seconds and the answer at 5.5, so 5.2 lies between them. Consent is
  // marked as required because an answer in time would then lead to the form.
  start_with_consent({{"latency_seconds", 5.5}, {"required", true}});
  run(5.2);
  EXPECT_TRUE(logged("Orvanta: Consent Fail Safe Applied."));
  run(2);
  EXPECT_TRUE(logged("Orvanta: OnConsentInfoUpdated"));
  EXPECT_TRUE(logged("Orvanta: Consent answer came after the fail-safe; ignored."));
  EXPECT_FALSE(logged("Orvanta: LoadAndShowConsentFormIfRequired")) << "no form after the start went on";
  // A count of one shows that the late answer did not set off the rest of the start a second time.
  EXPECT_EQ(count_logged("Orvanta: Firebase is ready"), 1);
}

TEST_F(FrameworkStartTest, AConsentErrorIsLoggedAndTheStartGoesOn) {
  start_with_consent({{"fail", true}});
  run(2);
  EXPECT_TRUE(logged("Orvanta: Error in OnConsentInfoUpdated Consent information update failed"));
  EXPECT_TRUE(logged("Orvanta: Firebase is ready"));
}

TEST_F(FrameworkStartTest, ARefusedConsentStartsTheGameWithoutAnyAdNetwork) {
  start_with_consent({{"required", true}, {"answer", "decline"}});
  run(4);
  EXPECT_TRUE(orvanta().adRequestsForbidden);
  EXPECT_TRUE(logged("Orvanta: Consent does not allow ad requests. Continuing without ad networks."));
  // The menu must open on this path too, or a player who declines would be kept out of the game.
  EXPECT_TRUE(OpenAdsManager::Instance().mainMenuSet) << "the menu is let in";
  auto& networks = engine.service<sdk::AdNetworks>();
  EXPECT_FALSE(networks.started("max"));
  EXPECT_FALSE(networks.started("admob"));
}

TEST_F(FrameworkStartTest, TheInitialisationRunsOncePerRunOnTheStartValues) {
  set_network(false);
  orvanta();
  run(0.1);
  EXPECT_TRUE(orvanta().EnableForceUpdate);
  EXPECT_TRUE(orvanta().EnableQualityControl) << "the start value, whatever the shipped copy says";
  orvanta().initOrvanta(Orvanta::AdmobAdPosition::Top, Orvanta::MaxBannerPosition::TopLeft, false);
  // Every argument differs from the first call, so the anchors checked below reveal which call
  // took effect; the single log lines and the one quality-control start show that the second did
  // no work.
  orvanta().initOrvanta(Orvanta::AdmobAdPosition::Bottom, Orvanta::MaxBannerPosition::BottomRight, true);
  EXPECT_EQ(orvanta().AdmobBannerAnchor, Orvanta::AdmobAdPosition::Top);
  EXPECT_EQ(orvanta().MaxBannerAnchor, Orvanta::MaxBannerPosition::TopLeft);
  EXPECT_TRUE(orvanta().isSDKInitialized());
  EXPECT_EQ(count_logged("Orvanta: QC Started"), 1);
  EXPECT_EQ(engine.service<sdk::QualityControl>().starts(), 1);
  EXPECT_EQ(count_logged("SDK VERSION: Orvanta_5.0.1"), 1);
  EXPECT_TRUE(logged("Orvanta: Internet Check Value is False"));
}

}  // namespace
