// What a row of the event log holds (service, name, typed parameters in order, send time) and
// when it is written: once per frame, in one transaction, and before anyone reads.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/engine.hpp"
#include "engine/device/wall_clock.hpp"
#include "sdk/analytics/event_log.hpp"
#include "sdk/analytics/event_query.hpp"
#include "sdk/analytics/event_reader.hpp"

namespace {

// Gives each test an empty folder named after it and an engine for the clock and the frames. The
// logs are locals of the test bodies, so they are gone before the engine they were given and
// before the folder is deleted.
class EventLogRowsTest : public ::testing::Test {
 protected:
  EventLogRowsTest() {
    folder = std::filesystem::temp_directory_path() /
             ("findables-rows-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~EventLogRowsTest() override { std::filesystem::remove_all(folder); }

  // Opens a second, independent reader on the folder, so it returns only what has reached the
  // disk, whereas a read through the log also covers queued events. If opening fails, the failure
  // is recorded and an empty list comes back, so the caller carries on without touching a null
  // reader.
  std::vector<sdk::StoredEvent> read_from_disk(const sdk::EventFilter& filter = {}) {
    std::string error;
    auto reader = sdk::EventReader::open(folder, error);
    EXPECT_TRUE(reader) << error;
    return reader ? reader->read(filter, error) : std::vector<sdk::StoredEvent>{};
  }

  engine::Engine engine;
  std::filesystem::path folder;
};

TEST_F(EventLogRowsTest, ParametersKeepTheirOrderAndTypes) {
  // This log is built without an engine, so no frame end will write its queue and the test has to
  // flush before reading from disk.
  sdk::EventLog log(folder / sdk::EventLog::file_name);
  log.record("firebase", "AdPaid",
             {{"Placeholder", "Shop"}, {"LevelNo", 4LL}, {"value", 1.2345670461654663}, {"Currency", ""}});
  log.flush();
  const auto rows = read_from_disk();
  ASSERT_EQ(rows.size(), 1u);
  const std::vector<std::pair<std::string, std::string>> expected{
      {"Placeholder", "text"}, {"LevelNo", "int"}, {"value", "double"}, {"Currency", "text"}};
  ASSERT_EQ(rows[0].params.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(rows[0].params[i].name, expected[i].first);
    EXPECT_EQ(rows[0].params[i].type, expected[i].second);
  }
  EXPECT_EQ(rows[0].params[1].value, "4");
  // The comparison is exact on purpose: the number has 17 significant digits, and text with fewer
  // would parse back to a different double.
  EXPECT_EQ(std::stod(rows[0].params[2].value), 1.2345670461654663) << "a double keeps every digit";
  // An empty text is still stored as a parameter of type text; it is neither dropped nor turned
  // into a null.
  EXPECT_EQ(rows[0].params[3].value, "");
}

TEST_F(EventLogRowsTest, ABurstIsWrittenAtTheEndOfItsFrameStampedWithTheGameClock) {
  engine.service<engine::WallClock>().set_local(*engine::parse_date_time("2026-03-01T10:00:00"));
  sdk::EventLog log(engine, folder / sdk::EventLog::file_name);
  for (int i = 0; i < 100; ++i) log.record("bytebrew", "Burst", {{"i", static_cast<long long>(i)}});
  EXPECT_TRUE(read_from_disk().empty()) << "recording only queues";
  // One step ends the frame in which all hundred events were recorded, and that alone must bring
  // them to disk in the order they were sent.
  engine.step(1.0 / 60);
  const auto rows = read_from_disk();
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows.front().params.at(0).value, "0");
  EXPECT_EQ(rows.back().params.at(0).value, "99");
  const double sent = static_cast<double>(engine.service<engine::WallClock>().now_utc().time_since_epoch().count());
  ASSERT_TRUE(rows[0].sent_at);
  // The tolerance of one leaves room for the clock moving between the record calls and the moment
  // it is read here.
  EXPECT_NEAR(*rows[0].sent_at, sent, 1.0);

  log.record("firebase", "Late");
  EXPECT_EQ(log.read({.name = "Late"}).size(), 1u) << "a read sees what is still queued";
}

TEST_F(EventLogRowsTest, FiltersByServiceNameTimeAndTakeTheNewestWindow) {
  auto& clock = engine.service<engine::WallClock>();
  clock.set_local(*engine::parse_date_time("2026-03-01T10:00:00"));
  sdk::EventLog log(engine, folder / sdk::EventLog::file_name);
  // Event i is sent 10 * i seconds after the start and gets sequence number i + 1. Odd i goes to
  // firebase and even i to bytebrew; multiples of three are PowerUpUsed and the rest LevelStart.
  for (int i = 0; i < 30; ++i) {
    log.record(i % 2 ? "firebase" : "bytebrew", i % 3 ? "LevelStart" : "PowerUpUsed", {{"i", static_cast<long long>(i)}});
    clock.advance(std::chrono::seconds(10));
  }
  log.flush();
  // The start is computed as ten o'clock UTC while the clock was set in local time, so the time
  // case relies on the two being equal under the default profile.
  const double start = static_cast<double>(std::chrono::sys_seconds(std::chrono::sys_days(std::chrono::year(2026) / 3 / 1) +
                                                                    std::chrono::hours(10))
                                               .time_since_epoch()
                                               .count());
  struct Case {
    const char* what;
    sdk::EventFilter filter;
    std::vector<std::string> first_and_last;  // values of "i"
    std::size_t count;
  };
  // Both filters together leave 0, 6, 12, 18 and 24. The time bounds are inclusive: 100 to 150
  // seconds covers events 10 to 15, six in all. The newest 20 are 10 to 29, still returned oldest
  // first. The mark is exclusive: after sequence 25 come 26 to 30, which are events 25 to 29.
  const Case cases[] = {
      {"service", {.service = "firebase"}, {"1", "29"}, 15},
      {"name", {.name = "PowerUpUsed"}, {"0", "27"}, 10},
      {"both", {.service = "bytebrew", .name = "PowerUpUsed"}, {"0", "24"}, 5},
      {"time", {.from = start + 100, .until = start + 150}, {"10", "15"}, 6},
      {"newest 20", {.newest = 20}, {"10", "29"}, 20},
      {"after a mark", {.after_seq = 25}, {"25", "29"}, 5},
      {"nothing", {.service = "nobody"}, {}, 0},
  };
  for (const Case& c : cases) {
    const auto rows = log.read(c.filter);
    ASSERT_EQ(rows.size(), c.count) << c.what;
    // An empty result has no front or back to look at.
    if (c.count == 0) continue;
    EXPECT_EQ(rows.front().params.at(0).value, c.first_and_last[0]) << c.what;
    EXPECT_EQ(rows.back().params.at(0).value, c.first_and_last[1]) << c.what;
  }
}

TEST_F(EventLogRowsTest, AFolderWithoutALogOrWithSomethingElseIsSaidSo) {
  std::string error;
  EXPECT_FALSE(sdk::EventReader::open(folder, error));
  EXPECT_NE(error.find("no event log"), std::string::npos) << error;
  // The name now exists but belongs to a folder, so a check for mere existence would not be enough
  // to refuse it.
  std::filesystem::create_directories(folder / sdk::EventLog::file_name);
  EXPECT_FALSE(sdk::EventReader::open(folder, error)) << "a folder under the log's name is not a log";
}

TEST(EventParamsDecoding, DocumentsNotWrittenByTheLogDecodeToNoParameters) {
  EXPECT_TRUE(sdk::decode_params("not json").empty());
  EXPECT_TRUE(sdk::decode_params("[1,2]").empty());
  // The text is a hundred thousand opening brackets, which a recursive parser would follow one
  // level at a time; the result must be empty just as for other unusable text.
  EXPECT_TRUE(sdk::decode_params(std::string(100000, '[')).empty()) << "deep nesting is refused unparsed";
  const auto nested = sdk::decode_params(R"({"a":{"b":1}})");
  ASSERT_EQ(nested.size(), 1u);
  // A nested object stays one parameter whose value is its JSON text; it is not flattened into
  // further parameters.
  EXPECT_EQ(nested[0].value, R"({"b":1})");
}

}  // namespace
