// The remote-configuration start as the ad framework sees it: from the shipped placement document
// and the start values, through the fetch, to the applied served document and the open-ad signal.

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/screen.hpp"
#include "engine/store/settings_store.hpp"
#include "game/services/firebase_manager.hpp"
#include "sdk/ads/sample_ad_units.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace {

using ads_test::AdsTest;

// Starts the framework against a simulated remote configuration and checks what reached its
// settings, the settings store, the screen and the log. The cases are a served document that
// parses, a device with no network, and a served text that breaks off. The simulated answer or the
// network switch has to be set before the first frames run, because the start takes place on those
// frames.
class FirebaseStartTest : public AdsTest {
 protected:
  // Creates the framework, which reads the shipped copy on its first frame and starts the road.
  void start_with_served(const nlohmann::json& values) {
    load_profile(nlohmann::json{{"remote_config", {{"firebase", {{"values", values}}}}}}.dump());
    orvanta();
    run(2);
  }
  // Gives the index of the first log line containing the text, or the number of lines when none
  // does, so two results can be compared as positions in time.
  std::size_t line_of(std::string_view text) const {
    const auto lines = ring->since(0);
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text.find(text) != std::string::npos) return i;
    return lines.size();
  }
};

// The values differ from the start values and the shipped copy, so a pass cannot come from either:
// the cool-down is 45 here, against 0 and 30 in the tests below.
const char* served_document =
    R"({"Default":{"Name":"served","Inter":{"Enabled":true,"Network":2}},"OpenAds":{"OpenAd":{"PreLoadOpenAd":false}},)"
    R"("Configs":{"SimpleBanner":{"ExpandableBanner":true},"Config":{"SDK_adTimerInter":45,"SDKTestMode":true,)"
    R"("SDKEnableNoInternetCheck":true,"SDKDoubleBannerAds":false,"ScreenNeverSleep":true,"ReviewDialogType":1,)"
    R"("SDKEnableInAppReview":true,"SDKmaxWaitToShowOpenAd":5}}})";

TEST_F(FirebaseStartTest, ACompletedFetchAppliesTheServedDocumentInItsStepsAndSignalsTheOpenAdLogicLast) {
  const auto created = engine.service<engine::WallClock>().now_utc();
  bool pulled = false;
  // Registered before any frame runs, so it is in place when the fetch completes. The check sits
  // inside the callback because only there does it prove that the store was written first; -1
  // would mean a missing key.
  orvanta().setFirebaseRemoteFuntionsForGameLogic({}, [&] {
    pulled = true;
    EXPECT_EQ(engine::store::settings().get_int("EnableNoInternetCheck", -1), 1) << "stored before the pull";
  });
  start_with_served({{"AdsConfig", served_document}});

  EXPECT_EQ(reader().root()->Default.Name, "served");
  EXPECT_TRUE(reader().areInterAdmob);
  EXPECT_EQ(orvanta().adTimerInter, 45);
  EXPECT_TRUE(orvanta().EnableNoInternetCheck);
  EXPECT_TRUE(pulled);
  EXPECT_EQ(engine.screen().sleep_timeout, engine::sleep_never);
  EXPECT_EQ(orvanta().AdmobInterID, sdk::sample_ad_units::admob_interstitial) << "test mode";
  EXPECT_EQ(orvanta().AdmobRVInterID, sdk::sample_ad_units::admob_rewarded_interstitial);
  EXPECT_EQ(orvanta().lastAdShownTime, created - std::chrono::seconds(45))
      << "the cool-down counts as passed";
  // UserReviewLevelNo is absent from the served document, yet it reads 7 and not the start value
  // 3: applying a document also replaces values it does not name.
  EXPECT_TRUE(logged(
      "Orvanta: FirebaseFetchData RM :Complete: EnableLogs:True TestMode:True MoreBanner: False QC: False "
      "AdTimer: 45S enableFirebaseLogs:True maxWaitToShowOpenAd:5 EnableReview:True UserReviewLevelNo:7 "
      "ForceUpdate:True EnableNoInternetCheck:True logAdRequests:False logBannerAdData:False "
      "EnableAdBreak:False "
      "AdBreakTimer:90 ByPassDialog:True LogExEventstraAf:False RDType:1 SPTime:True ExpBanner:True "
      "PreloadOA:False OAMaxWaitTime:5 Adjuster:False AdjusterKeepCheckinfg:False DisableSDK:False "
      "SendRevDataToBB:False"));
  const std::size_t served = line_of("Placeholder Json Read from Remote Successfully");
  const std::size_t summary = line_of("FirebaseFetchData RM :Complete");
  const std::size_t signal = line_of("StartOpenAdLogic Call from Default");
  EXPECT_LT(line_of("Firebase is ready"), served);
  EXPECT_LT(served, summary);
  EXPECT_LT(summary, signal);
}

TEST_F(FirebaseStartTest, UntilAFetchCompletesTheStartValuesHoldOverTheShippedCopy) {
  set_network(false);
  orvanta();
  run(2);
  ASSERT_EQ(reader().root()->Default.Name, "Default") << "the shipped copy is in force";
  // The shipped copy is readable by now, but its cool-down of 30 is not copied into the framework
  // until an apply step runs.
  EXPECT_EQ(orvanta().adTimerInter, 0);
  EXPECT_EQ(orvanta().UserReviewLevelNo, 3);
  EXPECT_FLOAT_EQ(orvanta().maxWaitToShowOpenAd, 10);
  EXPECT_TRUE(orvanta().EnableQualityControl);
  EXPECT_FALSE(orvanta().DoubleBannerAds);
  EXPECT_FALSE(FirebaseManager::Instance().isFirebaseOkToUse());
  EXPECT_TRUE(logged("Orvanta: CanCallStartupScene from Call from Default"));
  EXPECT_FALSE(logged("FirebaseFetchData RM :Complete")) << "no apply step without a fetch";
  EXPECT_FALSE(engine::store::settings().has_key("EnableNoInternetCheck"));
}

TEST_F(FirebaseStartTest, AServedDocumentThatDoesNotReadLeavesTheShippedOneInForceWithItsSwitches) {
  // The text ends with three objects still open, so it cannot be parsed even though the name
  // "served" is already complete in it.
  start_with_served(
      {{"AdsConfig", std::string(R"({"Default":{"Name":"served","Inter":{"Enabled":tru)") + "e"}});
  EXPECT_EQ(reader().root()->Default.Name, "Default");
  EXPECT_EQ(orvanta().adTimerInter, 30) << "the shipped copy's cool-down, not the start value";
  EXPECT_FALSE(orvanta().DoubleBannerAds);
  // Unlike the offline start, the key now exists: the apply step ran, on the shipped document.
  EXPECT_EQ(engine::store::settings().get_int("EnableNoInternetCheck", -1), 0);
  EXPECT_TRUE(logged("Orvanta: Unable to Read Remote Json for Placeholders. Trying Local Now."));
  EXPECT_TRUE(logged("AdTimer: 30S"));
}

}  // namespace
