// Ad events from both mediations: which service hears of them under which switches, with which
// parameters, and how a paid impression is counted and turned into revenue.

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/game_object.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/byte_brew_helper.hpp"
#include "game/services/firebase_manager.hpp"
#include "game/services/orvanta_apps_flyer.hpp"
#include "sdk/bytebrew/bytebrew.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace {

using Status = FirebaseManager::AdStatus;
using Format = FirebaseManager::AdFormats;

// Each test starts with Firebase initialised, a ByteBrew helper in the scene and ad data to
// ByteBrew switched on. Tests compare the shared event log before and after a call, so what
// start-up sent does not enter those comparisons.
class AdAnalyticsTest : public services_test::ServicesTest {
 protected:
  AdAnalyticsTest() {
    firebase().InitializeFirebase();
    engine.create("ByteBrewHelper")->add_component<ByteBrewHelper>();
    // Start-up takes simulated time, so it is run off here, before a test makes its first call.
    run(4.5);
    firebase().SendRevDataToBB = true;
  }
  FirebaseManager& firebase() { return FirebaseManager::Instance(); }
  ByteBrewHelper& bytebrew() { return *ByteBrewHelper::Instance(); }
  // Every event since `mark`, as "service name".
  std::vector<std::string> sent_since(std::uint64_t mark) {
    // The log's order is kept, so comparing the result also checks which service was told first.
    std::vector<std::string> out;
    for (const auto& e : engine.service<sdk::EventLog>().since(mark)) out.push_back(e.service + " " + e.name);
    return out;
  }
  // The number of the newest event so far. It has to be taken before the call under test, since
  // sent_since returns only what came after it.
  std::uint64_t mark() { return engine.service<sdk::EventLog>().last_seq(); }

  // A micro is a millionth of the currency unit, so this is 1.234567 euros.
  const sdk::AdMobPaidValue paid{.value_micros = 1234567, .currency_code = "EUR"};
  // The structure is filled without a currency, so any currency in a MAX event has to come from
  // the code that sends it.
  const sdk::MaxAdInfo info{
      .ad_unit_identifier = "unit-7", .network_name = "NetA", .ad_format = "INTER", .revenue = 0.0125};
};

TEST_F(AdAnalyticsTest, OnlyTheMaxRoadHonoursTheRequestAndBannerSwitches) {
  using V = std::vector<std::string>;
  struct Case {
    const char* what;
    bool max, log_requests, log_banners;
    Status status;
    Format format;
    V expected;
  };
  // The two MAX request rows differ only in the request switch, which adds or removes the Firebase
  // event while ByteBrew hears of both. The AdMob rows have both switches off and still expect
  // both services, so the switches have no say there.
  const Case cases[] = {
      {"MAX request, requests off", true, false, true, Status::AdRequest, Format::Interestitial, {"bytebrew AdRequest"}},
      {"MAX request, requests on", true, true, true, Status::AdRequest, Format::Interestitial,
       {"bytebrew AdRequest", "firebase AdRequest"}},
      {"MAX banner click, banners off", true, true, false, Status::AdClick, Format::Banner, {}},
      {"AdMob request, requests off", false, false, false, Status::AdRequest, Format::Interestitial,
       {"bytebrew AdRequest", "firebase AdRequest"}},
      {"AdMob banner click, banners off", false, false, false, Status::AdClick, Format::Banner,
       {"bytebrew AdClick", "firebase AdClick"}},
  };
  // Both switches are set anew for each row, so no row depends on what an earlier one left behind.
  for (const Case& c : cases) {
    firebase().logAdRequests = c.log_requests;
    firebase().logBannerAdData = c.log_banners;
    const auto before = mark();
    if (c.max)
      firebase().logMaxAdData(c.status, c.format, "Menu", "Top", std::nullopt);
    else
      firebase().logAdmobData(c.status, c.format, "Menu", "Top", std::nullopt);
    V expected = c.expected;
    // A MAX click without its ad info is an integration fault ByteBrew does not hear of.
    if (c.max && c.status == Status::AdClick) expected.clear();
    EXPECT_EQ(sent_since(before), expected) << c.what;
  }
  // The log is read after all the rows have run, so these checks say that the lines were written
  // but not by which row.
  EXPECT_TRUE(logged("Not logging ADREQUESTS and BannerData to Firebase"));
  EXPECT_TRUE(logged("Critical Issue Found, Max Data is Null and AdStatus is not Requesting. Check Integration."));
}

TEST_F(AdAnalyticsTest, UnplacedOrUnpaidEventsSendNotApplicable) {
  // The call names a placement, "Revive" and "Second", yet for an ad that failed to show both
  // placeholder fields are expected as "N.A". The missing ad info accounts for the source and unit
  // name.
  firebase().logMaxAdData(Status::AdFailedToShow, Format::RewardedVideo, "Revive", "Second", std::nullopt);
  auto fb = events("firebase").back().params;
  EXPECT_EQ(fb.at("Placeholder"), "N.A");
  EXPECT_EQ(fb.at("SubPlaceholder"), "N.A");
  EXPECT_EQ(fb.at("AdSource"), "N.A");
  EXPECT_EQ(fb.at("AdUnitName"), "N.A");
  EXPECT_EQ(fb.at("AdPlatform"), "Max");
  EXPECT_EQ(fb.at("LevelNo"), "-1") << "no level progression yet";
  EXPECT_EQ(fb.at("LevelType"), "Default");

  const auto before = mark();
  // A paid status without a paid value still reaches Firebase, with "N.A" where the currency and
  // value would be. ByteBrew has no revenue to record and gets nothing.
  firebase().logAdmobData(Status::AdPaid, Format::Interestitial, "LevelComplete", "", std::nullopt);
  EXPECT_EQ(sent_since(before), std::vector<std::string>{"firebase AdPaid"}) << "ByteBrew hears nothing unpaid";
  fb = events("firebase").back().params;
  EXPECT_EQ(fb.at("Currency"), "N.A");
  EXPECT_EQ(fb.at("value"), "N.A");
  EXPECT_EQ(fb.at("AdSource"), "N.A");
}

TEST_F(AdAnalyticsTest, APaidAdMobImpressionIsSentInSinglePrecisionAndCounted) {
  // The progression is logged first so that the ad event can carry level 3, which the ad call
  // itself is never given. It comes before the mark, so its own events stay out of the comparison
  // below.
  firebase().logLevelProgression(FirebaseManager::LevelStatus::LevelStart, FirebaseManager::LevelType::Classic, 3,
                                 FirebaseManager::LevelFailReason::NotApplicable);
  const auto before = mark();
  firebase().logAdmobData(Status::AdPaid, Format::Interestitial, "LevelComplete", "Next", paid);
  EXPECT_EQ(sent_since(before), (std::vector<std::string>{"bytebrew AdPaid", "bytebrew ad_event", "firebase AdPaid"}));
  // 1234567 micros divided by a million, held as a float. A float keeps about seven significant
  // digits, so widening it to double gives a value slightly off 1.234567.
  const float expected = 1.234567f;
  // The stored form is read because it keeps each parameter's type, which the plain string
  // parameters used elsewhere do not show.
  const auto stored = engine.service<sdk::EventLog>().read({.name = "AdPaid"});
  ASSERT_FALSE(stored.empty());
  const sdk::StoredEvent& fb = stored.back();
  ASSERT_TRUE(fb.param("value"));
  EXPECT_EQ(fb.param("value")->type, "double");
  // Widening a float to double is exact, so equality is fair here: the stored text must give back
  // the very float, not merely something close to it.
  EXPECT_EQ(std::stod(fb.param("value")->value), static_cast<double>(expected));
  EXPECT_NE(std::stod(fb.param("value")->value), 1.234567) << "narrowed, not the exact quotient";
  EXPECT_EQ(fb.param("Currency")->value, "EUR");
  EXPECT_EQ(fb.param("LevelNo")->value, "3");
  // The order checked above puts ad_event last and AdPaid just before it, so the revenue is read
  // from the second event from the end.
  EXPECT_EQ(std::stof(events("bytebrew").at(events("bytebrew").size() - 2).params.at("Revenue")), expected);
  EXPECT_EQ(events("bytebrew").back().params.at("location"), "LevelComplete");
  EXPECT_EQ(bytebrew().totalInterestitialAds, 1);
}

// The count and the tracked ad follow different rules. A rewarded interstitial counts as a
// rewarded video, which makes 2 with the real one, but sends no ad_event. A banner sends an
// ad_event but adds to neither total.
TEST_F(AdAnalyticsTest, PaidMaxImpressionsCountTowardsTheLevelAndTrackTheirAdType) {
  firebase().logMaxAdData(Status::AdPaid, Format::RewardedVideo, "Revive", "", info);
  firebase().logMaxAdData(Status::AdPaid, Format::RewardedInterestitial, "Revive", "", info);
  firebase().logMaxAdData(Status::AdPaid, Format::Banner, "Menu", "", info);
  EXPECT_EQ(bytebrew().totalRewardedVideoAds, 2);
  EXPECT_EQ(bytebrew().totalInterestitialAds, 0);
  std::vector<std::string> tracked;
  for (const auto& e : events("bytebrew"))
    if (e.name == "ad_event") tracked.push_back(e.params.at("type"));
  EXPECT_EQ(tracked, (std::vector<std::string>{"Reward", "Banner"})) << "a rewarded interstitial tracks no ad";
  // The first Firebase event belongs to the rewarded video, the first of the three calls. Its
  // currency is "USD" although the ad info names none.
  const auto fb = events("firebase").front().params;
  EXPECT_EQ(fb.at("AdSource"), "NetA");
  EXPECT_EQ(fb.at("AdUnitName"), "unit-7");
  EXPECT_EQ(fb.at("Currency"), "USD");
}

TEST_F(AdAnalyticsTest, ByteBrewHearsNoAdDataWithoutTheRevenueSwitch) {
  // The fixture turned this on. With it off the paid event still goes to Firebase, while ByteBrew
  // gets neither the event nor the count, so totalInterestitialAds stays 0.
  firebase().SendRevDataToBB = false;
  const auto before = mark();
  firebase().logAdmobData(Status::AdPaid, Format::Interestitial, "Menu", "", paid);
  EXPECT_EQ(sent_since(before), std::vector<std::string>{"firebase AdPaid"});
  EXPECT_TRUE(logged("Cannot Log AdmobData to BB Either BB is Disabled false or Rev Data to BB is Disabled false"));
  EXPECT_EQ(bytebrew().totalInterestitialAds, 0);
}

}  // namespace

namespace {

TEST_F(AdAnalyticsTest, ABrokenServiceIsLoggedAndNeverReachesTheCaller) {
  // The profile is loaded after the fixture has started Firebase, so the calls below get past the
  // readiness check and fail inside the service itself.
  load_profile(R"({"remote_config":{"firebase":{"analytics_throws":true}}})");
  using FM = FirebaseManager;
  FM& fm = firebase();
  // All seven calls share one block, so an exception escaping from any of them fails the test and
  // skips the calls after it.
  EXPECT_NO_THROW({
    fm.logEvent("Plain");
    fm.logEventWithIntValueParameter("Coins", "Amount", 3);
    fm.LogEventWithStringValueParameter("Shop", "Source", "Menu");
    fm.logLevelProgression(FM::LevelStatus::LevelStart, FM::LevelType::Classic, 1, FM::LevelFailReason::NotApplicable);
    fm.logPowerUpUsage(FM::PowerUpNames::PowerUp1, "Compass");
    fm.logAdmobData(Status::AdClick, Format::Banner, "Menu", "", std::nullopt);
    fm.logMaxAdData(Status::AdPaid, Format::Interestitial, "Menu", "", info);
  });
  // One line for each of the seven calls, in the same order. The prefixes and wording differ by
  // call, so a changed message has to be changed here as well.
  for (const char* line : {
           "[Error] Exception while logging event 'Plain' to Firebase: analytics service unavailable",
           "[Error] Exception while logging event 'Coins' with int parameter to Firebase: analytics service unavailable",
           "[Error] Exception while logging event 'Shop' with string parameter to Firebase: analytics service unavailable",
           "Exception while logging progressions analytics service unavailable",
           "Exception while logging PowerUp usage: analytics service unavailable",
           "Firebase Exception while logging AdmobData: analytics service unavailable | AdStatus: AdClick",
           "Firebase Exception while logging MaxData: analytics service unavailable",
       })
    EXPECT_TRUE(logged(line)) << line;
  // The service throws before anything is recorded, so none of the seven calls leaves a Firebase
  // event.
  EXPECT_TRUE(events("firebase").empty());
  EXPECT_FALSE(events("bytebrew").empty()) << "ByteBrew, asked first, still heard of them";
}

}  // namespace
