/*
 * Feeds hand-made events to a funnel builder and checks the summary of each level: the median
 * completion time, the failures by reason, and which events share a level. No log or file is
 * involved; a test adds its events and then asks for the levels.
 */
#include "sdk/analytics/level_funnel.hpp"

#include <gtest/gtest.h>

namespace {

// The default service is the one a builder made without arguments counts. Sequence number and send
// time are left blank because the results checked here do not rest on them.
sdk::StoredEvent event(const char* name, std::vector<sdk::StoredParam> params, const char* service = "bytebrew") {
  return {.seq = 0, .sent_at = std::nullopt, .service = service, .name = name, .params = std::move(params)};
}

sdk::StoredEvent completion(const char* level, const char* seconds) {
  return event("LevelComplete", {{"LevelNo", "text", level}, {"LevelType", "text", "Classic"}, {"TimeTaken", "text", seconds}});
}

TEST(LevelFunnel, TheMedianTimeUsesOnlySensibleTimes) {
  struct Case {
    std::vector<const char*> times;
    std::optional<double> median;
  };
  // Sorted, 10, 20, 30 has 20 in the middle, and 10, 20, 30, 40 gives the mean of 20 and 30.
  // Negative, non-finite and non-numeric times are dropped, leaving 12, or no median when nothing
  // remains.
  const Case cases[] = {
      {{"10", "30", "20"}, 20.0},
      {{"10", "40", "20", "30"}, 25.0},
      {{"-5", "nan", "inf", "12", "soon"}, 12.0},
      {{"-1767603601"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) {
    sdk::FunnelBuilder funnel;
    // The start makes the level exist, so one level is expected even with no completions.
    funnel.add(event("LevelStart", {{"LevelNo", "text", "3"}, {"LevelType", "text", "Classic"}}));
    for (const char* t : c.times) funnel.add(completion("3", t));
    const auto levels = funnel.levels();
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].median_completion_seconds(), c.median) << c.times.size();
  }
}

TEST(LevelFunnel, FailuresGoByReasonAndLevelsAreToldApartByTypeAndNumber) {
  sdk::FunnelBuilder funnel;
  auto failed = [](const char* type, const char* no, const char* reason) {
    return event("LevelFailed", {{"LevelNo", "text", no}, {"LevelType", "text", type}, {"FailReason", "text", reason}});
  };
  funnel.add(failed("Classic", "2", "OutOfTime"));
  funnel.add(failed("Classic", "2", "OutOfTime"));
  funnel.add(failed("Classic", "2", "OutOfMoves"));
  funnel.add(failed("HardMode", "2", "OutOfTime"));
  funnel.add(failed("Classic", "-1", "OutOfTime"));
  // Counted by mistake, this event would be a fourth failure for Classic level 2.
  funnel.add(event("LevelFailed", {{"LevelNo", "int", "2"}, {"LevelType", "text", "Classic"}}, "firebase"));
  const auto levels = funnel.levels();
  ASSERT_EQ(levels.size(), 2u) << "no level -1, and the other service is not counted twice";
  EXPECT_EQ(levels[0].type, "Classic");
  EXPECT_EQ(levels[0].failures, (std::map<std::string, int>{{"OutOfMoves", 1}, {"OutOfTime", 2}}));
  EXPECT_EQ(levels[1].type, "HardMode");
  EXPECT_EQ(levels[1].failure_count(), 1);

  sdk::FunnelBuilder firebase("firebase");
  // Events of this service carry the reason under LevelFailReason instead of FailReason, and the
  // builder has to look there.
  firebase.add(event("LevelFailed", {{"LevelNo", "int", "2"}, {"LevelType", "text", "Classic"}, {"LevelFailReason", "text", "Collided"}}, "firebase"));
  EXPECT_EQ(firebase.levels().at(0).failures.at("Collided"), 1);
}

}  // namespace
