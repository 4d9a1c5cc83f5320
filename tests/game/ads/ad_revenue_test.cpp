// Paid impressions: the running ad value, its thresholds at their edges, bad revenue and a
// damaged stored total, and the splash revenue kept back until the main menu is set.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/store/settings_store.hpp"
#include "game/ads/ad_revenue_reporter.hpp"
#include "game/services/byte_brew_helper.hpp"
#include "game/services/orvanta_apps_flyer.hpp"
#include "testing/analytics_services.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace {

using Format = FirebaseManager::AdFormats;
using P = Orvanta::Placeholders;

class AdRevenueTest : public ads_test::AdsTest {
 protected:
  // Starting the services may send events of its own, so the mark is taken afterwards and the
  // lookups below skip whatever came before it.
  void start_services() {
    game_support::start_every_analytics_service(engine);
    events_before = engine.service<sdk::EventLog>().last_seq();
  }
  // The names of the threshold events sent since the services started, oldest first.
  std::vector<std::string> threshold_events() {
    std::vector<std::string> names;
    // rfind with position 0 matches only at the start of the name, which makes it a prefix test.
    for (const auto& e : events("firebase"))
      if (e.seq > events_before && e.name.rfind("AdLTV_OneDay_", 0) == 0) names.push_back(e.name);
    return names;
  }
  // The result points into last_found, which the next call replaces: finish with one event before
  // looking up another. Null means no such event since the mark.
  const engine::RecordedEvent* last_event(const std::string& service, const std::string& name) {
    last_found = events(service);
    for (auto it = last_found.rbegin(); it != last_found.rend(); ++it)
      if (it->seq > events_before && it->name == name) return &*it;
    return nullptr;
  }
  void pay_max(double revenue, Format format = Format::Interestitial) {
    AdRevenueReporter::reportMaxRevenue(format, P::LevelComplete, "Next", {"inter-unit", "AppLovin", "INTER", revenue});
  }
  // The default of -1 tells a total that was never stored from a stored 0.
  float stored_total() { return engine::store::settings().get_float("userLevelLTV", -1); }

  std::uint64_t events_before = 0;
  std::vector<engine::RecordedEvent> last_found;
};

float as_float(double v) { return static_cast<float>(v); }

TEST_F(AdRevenueTest, AThresholdIsCrossedByATotalThatReachesItButNotAgainFromATotalThatStartsOnIt) {
  start_services();
  const FirebaseManager& thresholds = FirebaseManager::Instance();
  // Narrowed to float because the stored total is a float. nextafter then gives the neighbouring
  // float on either side, the closest a total can come to the threshold without equalling it.
  const float top50 = as_float(thresholds.LtvDay1Top50);
  struct Case {
    const char* name;
    float stored;
    double revenue;
    std::vector<std::string> expected;
  };
  // A crossing needs a start below the threshold and an end on or above it. From 0, the exact
  // value counts; starting on it, a further 0.0001 does not. One jump of 0.0139 sends an event for
  // each of the four thresholds it passes, in the order Top50 to Top20.
  const std::vector<Case> cases{
      {"reaching it exactly", 0, top50, {"AdLTV_OneDay_Top50Percent"}},
      {"just below", 0, std::nextafter(top50, 0.0f), {}},
      {"just above", 0, std::nextafter(top50, 1.0f), {"AdLTV_OneDay_Top50Percent"}},
      {"starting on it", top50, 0.0001, {}},
      {"one revenue past four", 0, 0.0139,
       {"AdLTV_OneDay_Top50Percent", "AdLTV_OneDay_Top40Percent", "AdLTV_OneDay_Top30Percent",
        "AdLTV_OneDay_Top20Percent"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // As read from the store at the start of a run.
    orvanta().previousOnedayAdRevenueCache = c.stored;
    // Moves the mark forward for each case, or the events of earlier cases would be counted again.
    events_before = engine.service<sdk::EventLog>().last_seq();
    pay_max(c.revenue);
    run(2 * frame);
    EXPECT_EQ(threshold_events(), c.expected);
  }
}

TEST_F(AdRevenueTest, AStoredTotalOfTwoThousandthsAndATenthOfACentCrossTheTop50PercentOnce) {
  // Written before the services start, since the framework reads its stored total when it starts.
  engine::store::settings().set_float("userLevelLTV", 0.0020f);
  start_services();
  pay_max(0.0010);
  EXPECT_EQ(stored_total(), 0.0020f) << "the total changes on the next frame";
  run(frame);
  // Each amount is rounded to float first and the two are added as double, which gives the
  // 0.003000000142492354 of the log line below rather than 0.003. The event's value must carry
  // enough digits to read back as exactly this sum; the store keeps it rounded to float.
  const double total = static_cast<double>(0.0020f) + static_cast<double>(0.0010f);
  ASSERT_EQ(threshold_events(), std::vector<std::string>{"AdLTV_OneDay_Top50Percent"});
  const auto* event = last_event("firebase", "AdLTV_OneDay_Top50Percent");
  ASSERT_NE(event, nullptr);
  EXPECT_NEAR(std::stod(event->params.at("value")), 0.003, 1e-9);
  EXPECT_EQ(std::stod(event->params.at("value")), total);
  EXPECT_EQ(event->params.at("Format"), "Interestitial");
  EXPECT_EQ(stored_total(), as_float(total));
  EXPECT_TRUE(logged("LTV Logged: 0.003000000142492354: With Event: : AdLTV_OneDay_Top50Percent"));

  pay_max(0.0001);
  run(frame);
  EXPECT_EQ(threshold_events().size(), 1u) << "a total past the threshold never crosses it again";
}

TEST_F(AdRevenueTest, TwoRevenuesInOneFrameAddOnlyTheLaterOne) {
  start_services();
  Orvanta& framework = orvanta();
  // The call only notes the amount and format; the next frame adds them. A second call before that
  // frame replaces the first, so the total is 0.25 and not 0.75.
  framework.updateUserLevelLTV(0.5, "Banner");
  framework.updateUserLevelLTV(0.25, "MedRect");
  run(frame);
  EXPECT_DOUBLE_EQ(framework.userLevelLTV, 0.25);
  EXPECT_EQ(framework.AdFormat, "MedRect");
}

TEST_F(AdRevenueTest, RevenueThatIsNotANumberIsLoggedAndNeverReachesTheTotal) {
  start_services();
  Orvanta& framework = orvanta();
  framework.updateUserLevelLTV(0.001, "Banner");
  run(frame);
  // Neither may reach the sum: once a total is NaN or infinite, no finite amount added later
  // brings it back.
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    pay_max(bad);
    run(frame);
  }
  EXPECT_EQ(count_logged("not a number; not counted"), 2);
  EXPECT_EQ(framework.userLevelLTV, 0.001);
  EXPECT_EQ(stored_total(), 0.001f);
}

TEST_F(AdRevenueTest, ADamagedStoredTotalReadsAsNothingWithOneLine) {
  for (const char* damage : {"text", "nan"}) {
    SCOPED_TRACE(damage);
    if (std::string(damage) == "text")
      engine::store::settings().set_string("userLevelLTV", "0.0x3");
    else
      engine::store::settings().set_float("userLevelLTV", std::numeric_limits<float>::quiet_NaN());
    // The stored total is read as the component starts, so each kind of damage gets a new
    // component, destroyed before the next round.
    engine::GameObject* object = engine.create(std::string("Orvanta ") + damage);
    auto* framework = object->add_component<Orvanta>();
    run(frame);
    EXPECT_EQ(framework->previousOnedayAdRevenueCache, 0);
    engine.destroy(object);
    run(frame);
  }
  EXPECT_EQ(count_logged("the stored ad revenue total is damaged; counting from 0"), 2);
}

TEST_F(AdRevenueTest, WithoutAnalyticsACrossingIsConsumedAndNeverRepeated) {
  Orvanta& framework = orvanta();
  run(frame);
  // This test starts no analytics, and the check holds it to that: with Firebase ready the
  // crossing would send its event and the failing path would go untried.
  ASSERT_FALSE(FirebaseManager::Instance().isFirebaseOkToUse());
  FirebaseManager::Instance().LtvDay1Top50 = 0.002;
  framework.updateUserLevelLTV(0.003, "Banner");
  run(frame);
  EXPECT_EQ(count_logged("Firebase not Working."), 1);
  EXPECT_EQ(framework.thresholdEventName, "AdLTV_OneDay_Top50Percent");
  framework.updateUserLevelLTV(0.0001, "Banner");
  run(frame);
  // Still 1: the total already stood above 0.002, so 0.0001 more crosses nothing, though the first
  // event was never sent.
  EXPECT_EQ(count_logged("Firebase not Working."), 1);
}

// The splash's app-open revenue: its impression event at once, attribution and ByteBrew only when
// the menu is set, and nothing added to the running total.
TEST_F(AdRevenueTest, SplashRevenueWaitsForTheMenuAndNeverEntersTheTotal) {
  FirebaseManager::Instance().InitializeFirebase();
  FirebaseManager::Instance().SendRevDataToBB = true;
  Orvanta& framework = orvanta();
  for (const char* name : {"ByteBrewHelper", "Orvanta_AppsFlyer"}) {
    engine::GameObject* service = engine.create(name, &framework.game_object());
    // Made inactive before the component is added, so that neither service is running when the
    // splash revenue arrives.
    service->set_active(false);
    if (std::string(name) == "ByteBrewHelper") {
      service->add_component<ByteBrewHelper>();
      framework.ByteBrewHelperObj = service;
    } else {
      service->add_component<Orvanta_AppsFlyer>();
      framework.AppsFlyerObj = service;
    }
  }
  run(2);
  ASSERT_TRUE(FirebaseManager::Instance().isFirebaseOkToUse());
  AdRevenueReporter::reportMaxRevenue(Format::OpenAd, P::Default, "OpenAd", {"open-unit", "AppLovin", "APPOPEN", 0.004});
  AdRevenueReporter::reportAdmobRevenue(Format::OpenAd, P::Default, "OpenAd", {4000, "USD"});
  run(frame);
  EXPECT_NE(last_event("firebase", "ad_impression"), nullptr);
  EXPECT_EQ(last_event("appsflyer", "ad_revenue"), nullptr);
  EXPECT_EQ(last_event("firebase", "AdPaid"), nullptr);
  // One entry from each network, waiting for the call that follows the menu.
  EXPECT_EQ(framework.adDataList.size(), 2u);

  framework.EnableByteBrewAndAppsFlyer();
  run(4);
  EXPECT_TRUE(framework.adDataList.empty());
  EXPECT_TRUE(logged("Buffer Data List Size is 2"));
  EXPECT_TRUE(logged("Ad Status: AdPaid, Ad Format: OpenAd, Placeholder: Default"));
  EXPECT_EQ(count_logged("Buffer Entry Max Done"), 1);
  EXPECT_EQ(count_logged("Buffer Entry Admob Done"), 1);
  int attributed = 0;
  for (const auto& e : events("appsflyer")) attributed += e.name == "ad_revenue";
  EXPECT_EQ(attributed, 2);
  EXPECT_EQ(last_event("firebase", "AdPaid"), nullptr) << "kept-back revenue sends no analytics ad data";
  EXPECT_EQ(framework.userLevelLTV, 0);
  EXPECT_FALSE(engine::store::settings().has_key("userLevelLTV"));

  AdRevenueReporter::reportAdmobRevenue(Format::OpenAd, P::Revive, "OpenAd", {4000, "USD"});
  EXPECT_TRUE(framework.adDataList.empty()) << "after the menu, app-open revenue is reported at once";
  // No frame has run since the report, so the event left within the call itself.
  EXPECT_NE(last_event("firebase", "AdPaid"), nullptr);
}

}  // namespace
