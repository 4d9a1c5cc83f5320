/*
 * Drives the Orvanta singleton as game code would and checks what can be seen from outside: its
 * log lines, the placement it remembers and the values it hands on. Ad requests are made with no
 * ad to show, so they must be recorded and logged but report failure. Progressions are followed
 * into FirebaseManager's state, and remote reads are expected to fall back to the caller's
 * default.
 */
#include <gtest/gtest.h>

#include "game/ads/orvanta.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace {

using services_test::ServicesTest;
using Placeholders = Orvanta::Placeholders;

class AdFacadeTest : public ServicesTest {};

TEST_F(AdFacadeTest, TheFrameworkLogSpeaksOnlyWhileItsLogsAreOnAndSaysOnceWhenTheyAreNot) {
  Orvanta& orvanta = Orvanta::Instance();
  orvanta.log("first");
  EXPECT_TRUE(logged("Orvanta: first"));
  orvanta.setEnableLogs(false);
  orvanta.log("second");
  orvanta.log("third");
  EXPECT_FALSE(logged("second"));
  EXPECT_FALSE(logged("third"));
  // Two messages were held back but the notice appears once, so it is not repeated for each
  // suppressed call.
  EXPECT_EQ(count_logged("Orvanta: All Logs are Disabled"), 1);
}

TEST_F(AdFacadeTest, RequestsRecordTheirPlacementAndAreLoggedForTheDriverToSee) {
  Orvanta& orvanta = Orvanta::Instance();
  bool closed = false;
  // The request returns false, yet the placement is still recorded and logged. The callback
  // captures a local by reference, which stays valid through the run below.
  EXPECT_FALSE(
      orvanta.ShowInterestitial(Placeholders::LevelComplete, "LevelComplete", [&] { closed = true; }));
  EXPECT_EQ(orvanta.Placeholder_Inter, Placeholders::LevelComplete);
  EXPECT_EQ(orvanta.Inter_subPlaceholder, "LevelComplete");
  EXPECT_TRUE(logged("Orvanta: Trying to show ad for LevelComplete"));
  orvanta.ShowBanner(Placeholders::Default, "");
  EXPECT_TRUE(logged("Orvanta: ShowBanner Default"));
  run(1);
  EXPECT_FALSE(closed) << "the closed callback runs only when an interstitial closes";
}

TEST_F(AdFacadeTest, AnalyticsAndRemoteReadsAreForwardedUnchanged) {
  Orvanta& orvanta = Orvanta::Instance();
  orvanta.logLevelProgression(FirebaseManager::LevelStatus::LevelComplete,
                              FirebaseManager::LevelType::WordMode, 8);
  EXPECT_EQ(FirebaseManager::Instance().currentLevelNumber, 8);
  EXPECT_EQ(FirebaseManager::Instance().currentLevelType, "WordMode");
  // Nothing in this test sets a value for the key, so the default passed in comes back unchanged.
  EXPECT_EQ(orvanta.getRemoteLong("Anything", 12), 12);
  EXPECT_EQ(orvanta.getValueString("Anything", "text"), "text");
}

}  // namespace
