#include "sdk/analytics/event_log.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/log.hpp"

namespace {

class EventLogTest : public ::testing::Test {
 protected:
  EventLogTest() {
    engine::log::add_sink(ring);
    folder =
        std::filesystem::temp_directory_path() /
        ("findables-events-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~EventLogTest() override {
    engine::log::remove_sink(ring);
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path file() const { return folder / sdk::EventLog::file_name; }

  std::shared_ptr<engine::log::RingSink> ring = std::make_shared<engine::log::RingSink>();
  std::filesystem::path folder;
};

TEST_F(EventLogTest, KeepsEventsInSendOrderAcrossRunsAndAnswersWhatCameAfterAMark) {
  {
    sdk::EventLog log(file());
    EXPECT_FALSE(log.in_memory());
    EXPECT_EQ(log.record("firebase", "LevelStart", {{"LevelNo", "0"}, {"LevelType", "Classic"}}), 1u);
    EXPECT_EQ(log.record("bytebrew", "LevelStart", {{"LevelNo", "0"}}), 2u);
    EXPECT_EQ(log.record("firebase", "PowerUpUsed"), 3u);
  }
  sdk::EventLog reopened(file());
  EXPECT_EQ(reopened.last_seq(), 3u);
  // A later run numbers on from where the last one stopped, so marks never see old events again.
  EXPECT_EQ(reopened.record("appsflyer", "af_level_achieved_Classic_0", {{"Mode", "Classic"}}), 4u);

  const auto after_first = reopened.since(1);
  ASSERT_EQ(after_first.size(), 3u);
  EXPECT_EQ(after_first[0].seq, 2u);
  EXPECT_EQ(after_first[0].service, "bytebrew");
  EXPECT_EQ(after_first[0].params.at("LevelNo"), "0");
  EXPECT_EQ(after_first[1].name, "PowerUpUsed");
  EXPECT_TRUE(after_first[1].params.empty());
  EXPECT_EQ(after_first[2].service, "appsflyer");
  EXPECT_EQ(after_first[2].params.at("Mode"), "Classic");
  EXPECT_TRUE(reopened.since(4).empty());
}

TEST_F(EventLogTest, ParameterTextIsStoredAsDataWhateverItHolds) {
  sdk::EventLog log(file());
  const std::string hostile = "x'); DROP TABLE events; --\n\"quoted\"";
  log.record("firebase", hostile, {{hostile, hostile}});
  log.record("firebase", "after");
  const auto events = log.since(0);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, hostile);
  EXPECT_EQ(events[0].params.at(hostile), hostile);
}

TEST_F(EventLogTest, ADamagedFileIsSetAsideWithOneLineAndAFreshLogTakesOver) {
  {
    std::ofstream junk(file(), std::ios::binary);
    junk << "this is not a database, just forty-odd bytes of text padding padding padding";
  }
  sdk::EventLog log(file());
  EXPECT_TRUE(ring->contains_since(0, "Analytics event log analytics.db is unusable"));
  EXPECT_TRUE(std::filesystem::exists(folder / "analytics.db.damaged"));
  EXPECT_FALSE(log.in_memory());
  EXPECT_EQ(log.record("firebase", "LevelStart"), 1u);
  EXPECT_EQ(log.since(0).size(), 1u);
}

TEST_F(EventLogTest, WithoutAFileTheLogRunsInMemory) {
  sdk::EventLog log{std::filesystem::path()};
  EXPECT_TRUE(log.in_memory());
  log.record("firebase", "a");
  log.record("firebase", "b");
  EXPECT_EQ(log.last_seq(), 2u);
  EXPECT_EQ(log.since(1).at(0).name, "b");
}

}  // namespace
