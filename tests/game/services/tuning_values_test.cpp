/*
 * Checks the game's tuning values, which are stored as text and parsed each time a getter reads
 * them. The text starts as a built-in default and is replaced when ByteBrew delivers its configs.
 * If it does not parse, the getter logs an error and returns a fallback of its own, which can
 * differ from the default. Gameplay reads the same values through service_calls::tuning, so that
 * route is checked as well. The Firebase hooks only add defaults and write log lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/core/service_calls.hpp"
#include "game/services/set_firebase_defaults.hpp"
#include "sdk/bytebrew/bytebrew.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace {

using services_test::ServicesTest;

// Adds a shortcut to the shared tuning object and a way to deliver ByteBrew values without going
// through the helper and its retries.
class TuningValuesTest : public ServicesTest {
 protected:
  SetFirebaseDefaults& tuning() { return SetFirebaseDefaults::instance(); }
  // Loads ByteBrew's configs as the dashboard holds them now, then applies them.
  void deliver_bytebrew(const std::string& values_json) {
    // Replaces the profile's values before the configs are requested, so a second call acts as a
    // changed dashboard.
    load_profile(R"({"remote_config":{"bytebrew":{"values":)" + values_json + "}}}");
    // Set by the callback while the engine steps. The callback holds a reference to this local, so
    // run() has to stay within the same function.
    bool loaded = false;
    engine.service<sdk::ByteBrew>().remote_configs_updated([&] { loaded = true; });
    run(0.5);
    // A failed ASSERT leaves this helper but not the calling test, which would go on with the old
    // values.
    ASSERT_TRUE(loaded);
    // Loading alone changes no getter; this call copies the loaded configs into the text fields.
    tuning().BtyeBrewRemoteSuccessMethod();
  }
};

TEST_F(TuningValuesTest, BuiltInDefaultsParseToTheirValues) {
  SetFirebaseDefaults& t = tuning();
  EXPECT_EQ(t.GetItemCountValue(), 4);
  EXPECT_EQ(t.GetFirstAdItemCountValue(), 19);
  EXPECT_EQ(t.getAppreciationValue(), 20);
  EXPECT_TRUE(t.IsForcedAdsEnabled());
  EXPECT_EQ(t.GetTreasureBoxValue(), 10);
  EXPECT_TRUE(t.GetInGameRewarded_Items());
  // 50 for the first part and 70 for the whole level are the defaults. Their fallbacks for bad
  // text are the other way round, and the tests below use that to tell the two apart.
  EXPECT_EQ(t.GetFirstLevelFirstPartCountValue(), 50);
  EXPECT_EQ(t.GetFirstLevelCountValue(), 70);
  EXPECT_EQ(t.MinZoomValueFirstLevel_Value(), 8);
  EXPECT_TRUE(t.IsDailyMissionButtonEnabled());
  EXPECT_EQ(t.LevelToUnlockDailyMission_Value(), 2);
  EXPECT_EQ(t.getItemsForDailyRewardValue(), 15);
  EXPECT_EQ(t.getItemsForSpinWheelValue(), 20);
  EXPECT_TRUE(t.IsSpinnerEnableValue());
  EXPECT_TRUE(t.IsChallengeModeLocked());
  EXPECT_EQ(t.GetBgMusicValue(), 1);
  EXPECT_EQ(t.GetLevelOrder(), "Plush_Pals,cutie_pie,blocky,islands,mice_world,beach,city_park");
}

TEST_F(TuningValuesTest, AValueThatDoesNotParseLogsAnErrorAndReturnsTheFixedFallback) {
  struct Case {
    // A pointer to the text field, so one loop can spoil any entry. It can be applied to
    // SetFirebaseDefaults because that class inherits the fields from TuningValues.
    std::string TuningValues::*field;
    // Whole numbers and truth values are both widened to long, so one table covers both kinds of
    // getter; true reads as 1.
    std::function<long(const SetFirebaseDefaults&)> read;
    long fallback;
  };
  // Whole and truth do the same job for two kinds of member function pointer, since a getter
  // returning int and one returning bool have different types.
  auto whole = [](int (SetFirebaseDefaults::*g)() const) {
    return [g](const SetFirebaseDefaults& t) { return static_cast<long>((t.*g)()); };
  };
  auto truth = [](bool (SetFirebaseDefaults::*g)() const) {
    return [g](const SetFirebaseDefaults& t) { return static_cast<long>((t.*g)()); };
  };
  const Case cases[] = {
      {&TuningValues::ItemCount, whole(&SetFirebaseDefaults::GetItemCountValue), 4},
      {&TuningValues::ItemCountForFirstAd, whole(&SetFirebaseDefaults::GetFirstAdItemCountValue), 19},
      {&TuningValues::AppreciationValue, whole(&SetFirebaseDefaults::getAppreciationValue), 20},
      {&TuningValues::ForcedAds, truth(&SetFirebaseDefaults::IsForcedAdsEnabled), 1},
      {&TuningValues::TreasureBoxValue, whole(&SetFirebaseDefaults::GetTreasureBoxValue), 10},
      {&TuningValues::InGameRewarded_Items, truth(&SetFirebaseDefaults::GetInGameRewarded_Items), 1},
      // The first level's two counts fall back crosswise to their built-in defaults.
      {&TuningValues::FirstLevelFirstPartCount, whole(&SetFirebaseDefaults::GetFirstLevelFirstPartCountValue),
       70},
      {&TuningValues::FirstLevelCount, whole(&SetFirebaseDefaults::GetFirstLevelCountValue), 50},
      {&TuningValues::MinZoomValueFirstLevel, whole(&SetFirebaseDefaults::MinZoomValueFirstLevel_Value), 8},
      {&TuningValues::DailyMissionButtonEnabled, truth(&SetFirebaseDefaults::IsDailyMissionButtonEnabled), 1},
      {&TuningValues::LevelToUnlockDailyMission, whole(&SetFirebaseDefaults::LevelToUnlockDailyMission_Value),
       2},
      {&TuningValues::ItemsForDailyReward, whole(&SetFirebaseDefaults::getItemsForDailyRewardValue), 15},
      {&TuningValues::ItemsForSpinWheel, whole(&SetFirebaseDefaults::getItemsForSpinWheelValue), 20},
      {&TuningValues::IsSpinnerEnable, truth(&SetFirebaseDefaults::IsSpinnerEnableValue), 1},
      {&TuningValues::ChallengeModeLocked, truth(&SetFirebaseDefaults::IsChallengeModeLocked), 1},
      {&TuningValues::BgMusicValue, whole(&SetFirebaseDefaults::GetBgMusicValue), 1},
  };
  SetFirebaseDefaults& t = tuning();
  // The samples are bad for numbers and truth values alike: plain words, empty text, a fraction, a
  // number with text after it, and a value too large for a 32-bit int. So "12 apples" must give
  // the fallback and not 12.
  for (const char* bad : {"abc", "", "4.5", "12 apples", "99999999999", "yes"}) {
    for (const Case& c : cases) {
      // Fields stay spoiled for the rest of the loop, which is harmless because a getter reads its
      // own field alone.
      t.*c.field = bad;
      // Remembers the position in the log, so the lines fetched below belong to this one read.
      const auto before = ring->last_seq();
      EXPECT_EQ(c.read(t), c.fallback) << "\"" << bad << "\"";
      const auto lines = ring->since(before);
      // Exactly one line is expected: a bad value must be neither silent nor reported twice.
      ASSERT_EQ(lines.size(), 1u) << "\"" << bad << "\"";
      EXPECT_EQ(lines[0].level, engine::log::Level::Error);
      // The error has to quote the offending text, so that the bad value can be found from the
      // log.
      EXPECT_NE(lines[0].text.find(bad), std::string::npos) << lines[0].text;
    }
  }
}

TEST_F(TuningValuesTest, ParsingAcceptsWhatTheServicesSend) {
  SetFirebaseDefaults& t = tuning();
  // Spaces around a number are ignored, a minus sign is accepted, and truth values are read in any
  // mix of upper and lower case.
  t.ItemCount = " 12 ";
  EXPECT_EQ(t.GetItemCountValue(), 12);
  t.ItemCount = "-3";
  EXPECT_EQ(t.GetItemCountValue(), -3);
  t.ForcedAds = "FALSE";
  EXPECT_FALSE(t.IsForcedAdsEnabled());
  t.IsSpinnerEnable = "False";
  EXPECT_FALSE(t.IsSpinnerEnableValue());
  t.ChallengeModeLocked = "tRuE";
  EXPECT_TRUE(t.IsChallengeModeLocked());
}

TEST_F(TuningValuesTest, ByteBrewValuesReplaceTheTextAndAbsentKeysReturnToTheirDefaults) {
  deliver_bytebrew(
      R"({"ItemCount":"6","ForcedAds":"false","LevelOrder":"beach,blocky","FirstLevelCount":"oops"})");
  EXPECT_TRUE(logged("fetchRemoteValuesBB"));
  SetFirebaseDefaults& t = tuning();
  EXPECT_EQ(t.GetItemCountValue(), 6);
  EXPECT_FALSE(t.IsForcedAdsEnabled());
  EXPECT_EQ(t.GetLevelOrder(), "beach,blocky");
  // 50 is the fallback for text that does not parse; the built-in default would have been 70, so
  // the two cases can be told apart.
  EXPECT_EQ(t.GetFirstLevelCountValue(), 50) << "a bad value affects only its own getter";
  EXPECT_EQ(t.GetTreasureBoxValue(), 10) << "absent keys keep the built-in default";

  // The second delivery re-reads every key: one removed from the dashboard goes back to default.
  deliver_bytebrew(R"({"ForcedAds":"false"})");
  // ItemCount was 6 after the first delivery. Its return to 4 shows that applying the configs
  // starts from the defaults and not from the previous values.
  EXPECT_EQ(t.GetItemCountValue(), 4);
  EXPECT_EQ(t.GetLevelOrder(), "Plush_Pals,cutie_pie,blocky,islands,mice_world,beach,city_park");
  EXPECT_FALSE(t.IsForcedAdsEnabled());
}

TEST_F(TuningValuesTest, GameplayReadsEachKeyThroughItsOwnGetter) {
  deliver_bytebrew(R"({"ItemCount":"6","FirstLevelFirstPartCount":"x","MinZoomValueFirstLevel":"5",
                       "IsSpinnerEnable":"false","LevelOrder":"beach,blocky"})");
  namespace tuning = service_calls::tuning;
  EXPECT_EQ(tuning::ItemCount(), 6);
  // "x" does not parse, so this gives 70 where the default is 50. FirstLevelCount was not
  // delivered at all and gives its default, which is also 70.
  EXPECT_EQ(tuning::FirstLevelFirstPartCount(), 70) << "the getter's own fallback, not the default";
  EXPECT_EQ(tuning::FirstLevelCount(), 70);
  EXPECT_EQ(tuning::MinZoomValueFirstLevel(), 5);
  EXPECT_FALSE(tuning::IsSpinnerEnable());
  // ForcedAds is missing from the delivery, so its built-in true applies.
  EXPECT_TRUE(tuning::ForcedAds());
  EXPECT_EQ(tuning::LevelOrder(), "beach,blocky");
}

TEST_F(TuningValuesTest, TheFirebaseHooksAddTheGamesDefaultsAndOnlyLog) {
  // The map starts with an entry of the manager's, to show that the hook adds its own keys beside
  // it and leaves that one unchanged.
  FirebaseManager::RemoteDefaults defaults{{"AdsConfig", "{}"}};
  tuning().setFirebaseRemoteDefaults(defaults);
  // The backquote is part of the key; a lookup under any other spelling would throw.
  EXPECT_EQ(defaults.at("Var`"), 1);
  EXPECT_EQ(defaults.at("Var1"), 2);
  EXPECT_EQ(defaults.at("Var2"), 3);
  EXPECT_EQ(defaults.at("Var3"), 4);
  EXPECT_EQ(defaults.at("AdsConfig"), "{}");
  EXPECT_TRUE(logged("customRemote End"));
  // The pull hook takes nothing over from Firebase: the values the getters parse come from the
  // defaults or from ByteBrew.
  tuning().fetchFirebaseRemoveValues();
  EXPECT_TRUE(logged("fetchRemoteValues"));
}

}  // namespace
