// One level session as the game reports it — start, a power-up, a failure on time, a retry with
// a rewarded ad, the completion — and exactly what each service received, in order.

#include <gtest/gtest.h>

#include "game/ads/orvanta.hpp"
#include "game/services/firebase_manager.hpp"
#include "sdk/bytebrew/bytebrew.hpp"
#include "testing/analytics_services.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace level_session_test {

using Progress = FirebaseManager::LevelStatus;
using Type = FirebaseManager::LevelType;
using Reason = FirebaseManager::LevelFailReason;
using Params = std::map<std::string, std::string>;

// An event reduced to what the service received. Sequence numbers and the service's name are left
// out, so whole lists can be compared with ==.
struct Sent {
  std::string name;
  Params params;
  bool operator==(const Sent&) const = default;
};

// Lets a failed comparison print names and parameters; GoogleTest finds it because it is in the
// same namespace as Sent.
std::ostream& operator<<(std::ostream& out, const Sent& s) {
  out << s.name;
  for (const auto& [k, v] : s.params) out << " " << k << "=" << v;
  return out;
}

class LevelSessionTest : public services_test::ServicesTest {
 protected:
  LevelSessionTest() {
    Orvanta::Instance();
    // The framework's start writes the day count, so it has to run before the line below sets the
    // day to 2. In the other order the start would overwrite that value.
    run(0.05);  // the framework's start counts the days first
    Orvanta::Instance().UserDayPlayingTheGame = 2;
    game_support::start_every_analytics_service(engine);
    // After the placement document has been applied, which carries its own value.
    Orvanta::Instance().LogAFExtraEvents = true;
    FirebaseManager::Instance().SendRevDataToBB = true;
    // Taken last, so that sent() leaves out what the set-up and the start of the services logged.
    mark = engine.service<sdk::EventLog>().last_seq();
  }
  // Returns one service's events since the mark, in the order they were logged across the session.
  std::vector<Sent> sent(const std::string& service) {
    std::vector<Sent> out;
    for (auto& e : engine.service<sdk::EventLog>().since(mark))
      if (e.service == service) out.push_back({e.name, e.params});
    return out;
  }
  std::uint64_t mark = 0;
};

TEST_F(LevelSessionTest, StartFailRetryCompleteReachesEachServiceInOrder) {
  Orvanta& framework = Orvanta::Instance();
  framework.logLevelProgression(Progress::LevelStart, Type::HardMode, 3);
  // Two seconds here and three after the power-up put the failure five seconds into the first try.
  run(2);
  framework.logPowerUpUsage(FirebaseManager::PowerUpNames::PowerUp1, "Compass");
  run(3);
  framework.logLevelProgression(Progress::LevelFailed, Type::HardMode, 3, Reason::OutOfTime);
  // The retry starts in the same frame as the failure, so any time carried over from the first try
  // would show in its result.
  framework.logLevelProgression(Progress::LevelStart, Type::HardMode, 3);
  // The ad is paid during the retry. That is why the completion reports RVWatched 1 while the
  // earlier failure reports 0.
  FirebaseManager::Instance().logMaxAdData(
      FirebaseManager::AdStatus::AdPaid, FirebaseManager::AdFormats::RewardedVideo, "Revive", "Time", sdk::MaxAdInfo{
          .ad_unit_identifier = "rv-1", .network_name = "NetA", .ad_format = "REWARDED", .revenue = 0.02});
  run(7);
  framework.logLevelProgression(Progress::LevelComplete, Type::HardMode, 3);
  run(0.5);

  const Params level{{"LevelType", "HardMode"}, {"LevelNo", "3"}, {"CurrentDay", "2"}};
  // The revenue 0.02 passes through a float on its way to these events; widened back to double it
  // prints as 0.019999999552965164. The AdPaid event keeps the plain 0.02.
  const Params ltv{{"value", "0.019999999552965164"}, {"Format", "RewardedVideo"}};
  // Takes its argument by value and adds the shared level parameters. Since insert keeps existing
  // keys, a parameter given by the caller wins over a shared one.
  auto with = [&level](Params extra) {
    extra.insert(level.begin(), level.end());
    return extra;
  };
  // The power-up is written out in full because Firebase gets no CurrentDay with it, while
  // ByteBrew does. Of the day-one thresholds, 0.02 is above the 20 percent one but below the top
  // 10 percent's 0.035, so four events follow the ad.
  EXPECT_EQ(sent("firebase"),
            (std::vector<Sent>{
                {"LevelStart", with({{"LevelFailReason", "NotApplicable"}})},
                {"PowerUpUsed", {{"LevelType", "HardMode"}, {"LevelNo", "3"}, {"StandardPowerUpName", "PowerUp1"},
                                 {"GamePowerUpName", "Compass"}}},
                {"LevelFailed", with({{"LevelFailReason", "OutOfTime"}})},
                {"LevelStart", with({{"LevelFailReason", "NotApplicable"}})},
                {"AdPaid", with({{"Placeholder", "Revive"}, {"SubPlaceholder", "Time"}, {"AdSource", "NetA"},
                                 {"AdPlatform", "Max"}, {"AdUnitName", "rv-1"}, {"Currency", "USD"},
                                 {"value", "0.02"}, {"AdFormat", "RewardedVideo"}})},
                // The revenue, as a single-precision float, lifts the player past four thresholds.
                {"AdLTV_OneDay_Top50Percent", ltv},
                {"AdLTV_OneDay_Top40Percent", ltv},
                {"AdLTV_OneDay_Top30Percent", ltv},
                {"AdLTV_OneDay_Top20Percent", ltv},
                {"LevelComplete", with({{"LevelFailReason", "NotApplicable"}})},
            }));

  auto bytebrew = sent("bytebrew");
  // The times taken are the seconds played, within a frame; checked apart from the rest.
  std::vector<double> times;
  // Loops by reference, because the time is taken out of each event before the lists are compared;
  // its exact digits depend on how frames add up.
  for (Sent& s : bytebrew)
    if (auto it = s.params.find("TimeTaken"); it != s.params.end()) {
      times.push_back(std::stod(it->second));
      s.params.erase(it);
    }
  // Stops before the indexing below if a time is missing. The failure and the completion carry one
  // each.
  ASSERT_EQ(times.size(), 2u);
  // The allowed difference of 0.05 is three frames at sixty per second.
  EXPECT_NEAR(times[0], 5.0, 0.05);
  EXPECT_NEAR(times[1], 7.0, 0.05) << "the retry's clock starts at its own start";
  // ByteBrew gets a custom event followed by a progression event for each level step, and the paid
  // rewarded video adds an ad_event. The ad's amount is called "Revenue" here but "value" in
  // Firebase.
  EXPECT_EQ(bytebrew,
            (std::vector<Sent>{
                {"LevelStart", level},
                {"progression", {{"type", "started"}, {"environment", "HardMode"}, {"stage", "3"}}},
                {"PowerUpUsed", with({{"StandardPowerUpName", "PowerUp1"}, {"GamePowerUpName", "Compass"}})},
                {"LevelFailed", with({{"InterWatched", "0"}, {"RVWatched", "0"}, {"FailReason", "OutOfTime"}})},
                {"progression", {{"type", "failed"}, {"environment", "HardMode"}, {"stage", "3"}}},
                {"LevelStart", level},
                {"progression", {{"type", "started"}, {"environment", "HardMode"}, {"stage", "3"}}},
                {"AdPaid", with({{"Placeholder", "Revive"}, {"SubPlaceholder", "Time"}, {"AdSource", "NetA"},
                                 {"AdPlatform", "Max"}, {"AdUnitName", "rv-1"}, {"Currency", "USD"},
                                 {"Revenue", "0.02"}, {"AdFormat", "RewardedVideo"}})},
                {"ad_event", {{"type", "Reward"}, {"location", "Revive"}}},
                {"LevelComplete", with({{"InterWatched", "0"}, {"RVWatched", "1"}})},
                {"progression", {{"type", "completed"}, {"environment", "HardMode"}, {"stage", "3"}}},
            }));

  // Of the whole session only the completion reaches AppsFlyer, with the level type and number
  // built into the event's name.
  EXPECT_EQ(sent("appsflyer"), (std::vector<Sent>{{"af_level_achieved_HardMode_3", {{"Mode", "HardMode"}}}}));
  EXPECT_TRUE(logged("Orvanta BB:: LevelComplete : HardMode : 3 : "));
}

}  // namespace level_session_test
