/*
 * Feeds placement documents to the reader and checks what it derives from them: which networks are
 * needed, which object a lookup returns, and which switches reach the framework. A served text
 * either replaces the current document or, when it cannot be parsed, gives way to the shipped
 * copy; a text that is too short leaves the current document in place. Parsing is lenient inside a
 * valid document, where absent or mistyped values read as defaults. Applying the switches is a
 * further step with a local and a remote variant, and only the remote one touches the screen. The
 * last test covers the separate LTV document, which has its own parser.
 */
#include "game/ads/placeholder_reader.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/screen.hpp"
#include "game/ads/ad_switch_owners.hpp"
#include "game/ads/open_ads_manager.hpp"
#include "game/shell/google_play_review_manager.hpp"
#include "game/ads/placement_document_text.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace {

using ads_test::AdsTest;
using ads_test::padded;
using P = Orvanta::Placeholders;

// The reader's derived switches as one value, so a whole row of expectations is compared at once
// and an unexpected true fails as surely as a missing one.
struct Flags {
  bool double_ads, max, admob, rv_admob, rv_max, inter_admob, inter_max, banner_admob, banner_max;
  bool operator==(const Flags&) const = default;
};

// Filled by position: the order must match the declaration in Flags, because swapping two bools
// would still compile.
Flags flags_of(const PlaceholderReader& r) {
  return {r.DoubleAdsEnabled, r.isMaxEnabled, r.isAdmobEnabled, r.areRewardedAdmob, r.areRewardedMax,
          r.areInterAdmob,    r.areInterMax,  r.areBannerAdmob, r.areBannerMax};
}

// Network 1 is MAX, 2 is AdMob, and 3 means double ads. Objects are walked in a fixed order, and
// the walk ends at the first object that asks for double ads, either by its DoubleAds flag or by
// network 3.
TEST_F(AdsTest, TheTraversalDerivesNetworksAndPreloadsAndStopsAtTheFirstDoubleAdObject) {
  struct Case {
    const char* what;
    const char* document;
    Flags expected;
  };
  // In the second case Default's RV sets isAdmobEnabled and areRewardedAdmob, Menu's network 3
  // sets DoubleAdsEnabled and ends the walk, and Shop's network 1 is never reached, so
  // isMaxEnabled stays false. In the last case Default's Inter gives MAX interstitials, its RV
  // code 7 is passed over, and Reward's RV gives AdMob rewarded videos.
  const Case cases[] = {
      {"double ads on Default end the walk before any network is counted",
       R"({"Default":{"Inter":{"DoubleAds":true,"Network":2}},"Menu":{"RV":{"Network":1}}})",
       {true, false, false, false, false, false, false, false, false}},
      {"network 3 later keeps what earlier objects set and hides the objects after it",
       R"({"Default":{"RV":{"Network":2}},"Menu":{"Inter":{"Network":3}},"Shop":{"Inter":{"Network":1}}})",
       {true, false, true, true, false, false, false, false, false}},
      {"MAX named only for rewarded interstitials starts no MAX",
       R"({"RVInters":{"RVInter":{"Network":1}}})",
       {false, false, false, false, false, false, false, false, false}},
      {"AdMob named only for rewarded interstitials starts AdMob",
       R"({"RVInters":{"RVInter":{"Network":2}}})",
       {false, false, true, false, false, false, false, false, false}},
      {"a MAX banner wins over an AdMob medium rectangle",
       R"({"BannerAds":{"SimpleBanner":{"Network":1},"MedRect":{"Network":2}}})",
       {false, true, true, false, false, false, false, false, true}},
      {"formats of different objects add up; codes other than 1 and 2 count for nothing",
       R"({"Default":{"Inter":{"Network":1},"RV":{"Network":7}},"Reward":{"RV":{"Network":2}},)"
       R"("OpenAds":{"OpenAd":{"Network":2}},"Configs":{"MedRect":{"Network":2}}})",
       {false, true, true, true, false, false, true, true, false}},
  };
  for (const Case& c : cases) {
    // One reader serves all the cases, so each new document must also clear the flags of the one
    // before. The first case leaves DoubleAdsEnabled true, and the third expects it false.
    reader().setRemoteJson(padded(c.document));
    EXPECT_TRUE(flags_of(reader()) == c.expected) << c.what;
  }
}

TEST_F(AdsTest, LookupsByNameAndByPlacement) {
  EXPECT_EQ(reader().getPlceHolderObj(P::Menu), nullptr) << "no document yet";
  EXPECT_EQ(reader().getPlceHolderObj("Configs"), nullptr);
  reader().setRemoteJson(padded(R"({"Default":{"Name":"d"},"Shop":{"Name":"s"},"BannerAds":{"Name":"b"}})"));
  const Root& root = *reader().root();
  // Addresses are compared, not contents: a lookup hands out the object inside the current
  // document. "Mrect" shares the banner object.
  EXPECT_EQ(reader().getPlceHolderObj("BannerAds"), &root.BannerAds);
  EXPECT_EQ(reader().getPlceHolderObj("Mrect"), &root.BannerAds);
  EXPECT_EQ(reader().getPlceHolderObj("OpenAds"), &root.OpenAds);
  EXPECT_EQ(reader().getPlceHolderObj("RVInters"), &root.RVInters);
  EXPECT_EQ(reader().getPlceHolderObj("Configs"), &root.Configs);
  // Names must match exactly, including case. "Default" is reachable by placement but not by name.
  for (const char* none : {"Banner", "bannerads", "Default", ""})
    EXPECT_EQ(reader().getPlceHolderObj(none), nullptr) << none;

  EXPECT_EQ(reader().getPlceHolderObj(P::Shop)->Name, "s");
  EXPECT_EQ(reader().getPlceHolderObj(P::LevelComplete), &root.LevelComplete)
      << "absent objects read as defaults";
  // 13 is the first value past the last placement. Values outside the range, negative ones
  // included, fall back to Default instead of returning null.
  for (int outside : {13, -1, 1000})
    EXPECT_EQ(reader().getPlceHolderObj(static_cast<P>(outside)), &root.Default) << outside;
}

TEST_F(AdsTest, AServedCopyMustHaveFiftyCharacters) {
  reader().getfromFile();
  // A copy, not a reference, because the document it comes from is replaced further down.
  const Root shipped = *reader().root();
  // The object takes 24 characters and the 25 spaces bring it to 49, one short of the limit. JSON
  // ignores trailing spaces, so length is the only reason to refuse it.
  const std::string doc49 = R"({"Default":{"Name":"x"}})" + std::string(25, ' ');
  ASSERT_EQ(doc49.size(), 49u);
  reader().setRemoteJson(doc49);
  EXPECT_EQ(reader().root()->Default.Name, shipped.Default.Name);
  EXPECT_TRUE(logged("Orvanta: Failed to Read Placeholder Json from Remote"));

  // One more space makes 50 characters, and the same content is now accepted.
  reader().setRemoteJson(doc49 + " ");
  EXPECT_EQ(reader().root()->Default.Name, "x");
  EXPECT_TRUE(logged("Orvanta: Placeholder Json Read from Remote Successfully"));
}

TEST_F(AdsTest, AServedCopyThatIsNoDocumentBringsTheShippedCopyBackWithItsSwitches) {
  std::string deep;
  // A hundred thousand objects opened and none closed. Besides being invalid, this would exhaust
  // the stack of a parser that recursed once per level.
  for (int i = 0; i < 100000; ++i) deep += "{\"a\":";
  const std::string truncated = padded(R"({"Default":{"Inter":{"Enabled":true},"Configs":{"Config":{)");
  const std::string cases[] = {
      padded("not json at all, but long enough to be offered"),
      truncated.substr(0, truncated.size() - 1),
      padded("null"),
      padded(R"([{"Default":{}}])"),
      padded(R"("a text")"),
      deep,
      padded("{\"Default\":{\"Name\":\"\xff\xfe\"}}"),
  };
  for (const std::string& bad : cases) {
    // A good document and altered switches come first, so the checks below can pass only if the
    // shipped copy really replaced both. A reader that merely kept its old state would still show
    // "served" and 5.
    reader().setRemoteJson(padded(R"({"Default":{"Name":"served"}})"));
    orvanta().adTimerInter = 5;
    orvanta().EnableAdBreak = true;
    // Cleared after the setup, so the count of one covers just the lines written for the bad text.
    ring->clear();
    reader().setRemoteJson(bad);
    ASSERT_TRUE(reader().root());
    EXPECT_EQ(reader().root()->Default.Name, "Default") << bad.substr(0, 40);
    EXPECT_EQ(orvanta().adTimerInter, 30) << "the shipped copy's switches are applied again";
    EXPECT_FALSE(orvanta().EnableAdBreak);
    EXPECT_EQ(count_logged("Orvanta: "), 1) << bad.substr(0, 40);
    EXPECT_TRUE(logged("Orvanta: Unable to Read Remote Json for Placeholders. Trying Local Now."));
  }
}

TEST_F(AdsTest, ValuesOfTheWrongTypeKeepTheirDefaultsAndUnknownKeysAreIgnored) {
  // Nothing is converted: "2" does not become 2, 2.5 is not cut to 2, and 1 is not taken for true.
  // Shop comes after the faulty entries and is still read, which shows that one bad value does not
  // spoil the rest.
  reader().setRemoteJson(padded(
      R"({"Default":{"Inter":{"Enabled":"yes","Network":"2","StartFromSession":2.5,"DoubleAds":1}},)"
      R"("Menu":7,"Surprise":{"Inter":{"DoubleAds":true}},"Shop":{"Inter":{"Network":2,"Colour":"red"}}})"));
  const Placeholder* d = reader().getPlceHolderObj(P::Default);
  EXPECT_FALSE(d->Inter.Enabled);
  EXPECT_EQ(d->Inter.Network, 0);
  EXPECT_EQ(d->Inter.StartFromSession, 0);
  EXPECT_EQ(reader().getPlceHolderObj(P::Menu)->Inter.Network, 0);
  EXPECT_FALSE(reader().DoubleAdsEnabled) << "an unknown object takes no part";
  EXPECT_TRUE(reader().areInterAdmob);
}

TEST_F(AdsTest, AnEmptyConfigsObjectAppliesEveryDefault) {
  // The shipped copy goes in first, so the empty Configs object is applied over switches that have
  // already been set.
  reader().getfromFile();
  // Moved away from the value expected at the end, so that the change can be seen.
  engine.screen().sleep_timeout = engine::sleep_system_setting;
  reader().setRemoteJson(padded(R"({"Configs":{},"SDKAdsCounterForTracking":12})"));
  // An absent switch takes its own default, which is not simply zero or false: the timers come out
  // as 30, 7 and 90, and several switches come out on.
  reader().applySwitches(PlaceholderReader::ApplyVariant::Remote);
  const Orvanta& o = orvanta();
  EXPECT_EQ(o.adTimerInter, 30);
  EXPECT_FLOAT_EQ(o.maxWaitToShowOpenAd, 7);
  EXPECT_EQ(o.UserReviewLevelNo, 7);
  EXPECT_EQ(o.AdBreakTimer, 90);
  EXPECT_EQ(GooglePlayReviewManager::Instance().ReviewDialogType, 2);
  EXPECT_TRUE(o.EnableLogs);
  EXPECT_TRUE(o.DoubleBannerAds);
  EXPECT_TRUE(o.EnableForceUpdate);
  EXPECT_TRUE(o.byPassCutomRateUsDialog);
  EXPECT_FALSE(o.EnableNoInternetCheck);
  EXPECT_FALSE(OpenAdsManager::Instance().preLoadOpenAd);
  EXPECT_EQ(engine.screen().sleep_timeout, engine::sleep_never) << "the remote variant keeps the screen on";
}

TEST_F(AdsTest, OnlyTheRemoteVariantTouchesTheScreen) {
  reader().getfromFile();
  engine.screen().sleep_timeout = engine::sleep_system_setting;
  // The counterpart of the remote case: the same call with the local variant has to leave the
  // timeout as it was set.
  reader().applySwitches(PlaceholderReader::ApplyVariant::Local);
  EXPECT_EQ(engine.screen().sleep_timeout, engine::sleep_system_setting);
}

TEST_F(AdsTest, TheShippedCopyNamesAllSeventeenObjectsAndReadsAsTheProductWantsIt) {
  std::ifstream file(game_support::game_content() / "AdsConfig.json");
  const auto raw = nlohmann::json::parse(file);
  // Walks the reader's own field list and looks each name up in the raw file. The reader alone
  // could not reveal a missing object, since it fills in defaults without complaint.
  std::apply(
      [&](const auto&... f) {
        auto expect_named = [&](std::string_view name) {
          EXPECT_TRUE(raw.contains(std::string(name))) << name;
        };
        (expect_named(f.name), ...);
      },
      Root::fields());

  reader().getfromFile();
  ASSERT_TRUE(reader().root());
  EXPECT_EQ(reader().getPlceHolderObj(P::Shop)->Name, "Shop");
  EXPECT_FALSE(reader().DoubleAdsEnabled);
  EXPECT_TRUE(reader().isMaxEnabled);
  EXPECT_TRUE(reader().isAdmobEnabled);
  EXPECT_TRUE(reader().areInterMax && reader().areRewardedMax && reader().areBannerAdmob);
  EXPECT_EQ(orvanta().adTimerInter, 30);
  EXPECT_FALSE(orvanta().EnableNoInternetCheck) << "the game plays offline";
  EXPECT_EQ(count_logged("Orvanta: "), 0) << "a good shipped read is silent";
}

TEST_F(AdsTest, TheLtvDocumentNeedsItsRecordAndRefusesNumbersNoFloatHolds) {
  const auto built_in = ads_document::parse_ltv(FirebaseManager::builtInLtvDocument);
  ASSERT_TRUE(built_in);
  // Compared for exact equality with float literals, so the text must convert to the very same
  // float.
  EXPECT_EQ(built_in->AdLTV_OneDay_Top10Percent, 0.035131999931763858f);
  EXPECT_EQ(built_in->AdLTV_OneDay_Top50Percent, 0.0024639999028295279f);
  // In turn: no text, no record, a null document, a record that is a number, and a text cut off in
  // the middle. Each gives no result at all, not a record of zeros.
  for (const char* none :
       {"", "{}", "null", R"({"ltvjson":3})", R"({"ltvjson":{"AdLTV_OneDay_Top10Percent":)"})
    EXPECT_FALSE(ads_document::parse_ltv(none)) << none;
  // 1e300 is a valid double but far above the largest float, about 3.4e38. That field keeps 0
  // while its neighbour 0.5 is still read, so one bad number does not reject the record.
  const auto huge = ads_document::parse_ltv(
      R"({"ltvjson":{"AdLTV_OneDay_Top10Percent":1e300,"AdLTV_OneDay_Top20Percent":0.5}})");
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->AdLTV_OneDay_Top10Percent, 0.0f);
  EXPECT_EQ(huge->AdLTV_OneDay_Top20Percent, 0.5f);
}

}  // namespace
