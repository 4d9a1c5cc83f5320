/*
 * Exercises the event log on real SQLite files: numbering that continues after a reopen, text kept
 * exactly as given, unusable files moved aside, and the fallback to memory. Each test has its own
 * folder and a ring sink on the engine's log, through which it sees what the event log reports.
 * The damage tests prepare the bad file before building the log, because the constructor is what
 * inspects it. Where a file is opened twice, the first log is closed by the end of its scope.
 */
#include "sdk/analytics/event_log.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/core/log.hpp"

namespace {

class EventLogTest : public ::testing::Test {
 protected:
  EventLogTest() {
    // The sink list is global to the process, so the destructor has to take this sink out again or
    // it would go on collecting lines from later tests.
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
  // The first log was never flushed explicitly, so finding sequence 3 here also shows that closing
  // a log writes what it still had queued.
  sdk::EventLog reopened(file());
  EXPECT_EQ(reopened.last_seq(), 3u);
  // A later run numbers on from where the last one stopped, so marks never see old events again.
  EXPECT_EQ(reopened.record("appsflyer", "af_level_achieved_Classic_0", {{"Mode", "Classic"}}), 4u);

  // The mark itself is excluded: after 1 come 2, 3 and 4, and after 4, the last one, comes
  // nothing.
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
  // The quote would end an SQL string literal and the rest would run as a statement if the text
  // were pasted into the query. It is used as event name, parameter name and value, and the second
  // event shows that the table is still there.
  const std::string hostile = "x'); DROP TABLE events; --\n\"quoted\"";
  log.record("firebase", hostile, {{hostile, hostile}});
  log.record("firebase", "after");
  const auto events = log.since(0);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, hostile);
  EXPECT_EQ(events[0].params.at(hostile), hostile);
}

// The caller's word comes first, followed by a space, so a copy can later be recognised by its
// first word alone.
void write_junk(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text << " is not a database, just text padding padding padding";
}

// Uses SQLite directly to build databases the event log itself would not create. A failed ASSERT
// leaves only this helper, not the test that called it.
void run_sql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(EventLogTest, ADamagedFileIsSetAsideWithOneLineAndAFreshLogTakesOver) {
  struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;
  };
  // The cases are a file that is no database, a sound database whose events table has other
  // columns, and one where the name belongs to a view. The last two open without error, so the log
  // has to look at the shape as well.
  const Damage damages[] = {
      {"junk", [](const auto& f) { write_junk(f, "junk"); }, "not a database"},
      {"other columns",
       [](const auto& f) { run_sql(f, "CREATE TABLE events (seq INTEGER PRIMARY KEY, what TEXT)"); },
       "an events table of another shape"},
      {"view", [](const auto& f) { run_sql(f, "CREATE VIEW events AS SELECT 1 AS seq, 2 AS service"); },
       "an events view of another shape"},
  };
  for (const Damage& d : damages) {
    // Both files must be gone before each round: a copy left from the round before would push the
    // next one to a numbered name and break the checks below.
    std::filesystem::remove(file());
    std::filesystem::remove(folder / "analytics.db.damaged");
    d.make(file());
    // Taking the mark after the damage is made limits the count to lines logged while the log is
    // being constructed.
    const auto mark = ring->last_seq();
    sdk::EventLog log(file());
    ASSERT_EQ(ring->since(mark).size(), 1u) << d.name;
    const std::string line = ring->since(mark).at(0).text;
    EXPECT_NE(line.find("Analytics event log analytics.db is unusable"), std::string::npos) << line;
    EXPECT_NE(line.find(d.reason), std::string::npos) << line;
    EXPECT_NE(line.find("set aside as analytics.db.damaged, starting a fresh log"), std::string::npos)
        << line;
    EXPECT_TRUE(std::filesystem::exists(folder / "analytics.db.damaged")) << d.name;
    EXPECT_FALSE(log.in_memory()) << d.name;
    // Numbering starts at 1 again, since nothing is carried over from the damaged file.
    EXPECT_EQ(log.record("firebase", "LevelStart"), 1u) << d.name;
    EXPECT_EQ(log.since(0).size(), 1u) << d.name;
  }
}

TEST_F(EventLogTest, ALaterDamageNeverOverwritesACopyKeptEarlier) {
  for (const char* run : {"first", "second", "third"}) {
    // Opening for writing truncates the healthy log the previous round left behind, so each round
    // begins with a damaged file again.
    write_junk(file(), run);
    sdk::EventLog log(file());
  }
  auto starts_with = [](const std::filesystem::path& f, const std::string& text) {
    std::ifstream in(f, std::ios::binary);
    std::string word;
    in >> word;
    return word == text;
  };
  EXPECT_TRUE(starts_with(folder / "analytics.db.damaged", "first"));
  EXPECT_TRUE(starts_with(folder / "analytics.db.damaged-2", "second"));
  EXPECT_TRUE(starts_with(folder / "analytics.db.damaged-3", "third"));
  EXPECT_TRUE(ring->contains_since(0, "set aside as analytics.db.damaged-3"));
}

// A folder nothing may be renamed in: read-only for a player, immutable for root, who ignores modes.
TEST_F(EventLogTest, ADamagedFileThatCannotBeMovedIsNeverSaidToBeSetAside) {
  // The file has to be written before the folder is locked, since afterwards nothing can be
  // created in it.
  write_junk(file(), "stuck");
  const bool root = ::geteuid() == 0;
  const std::string lock = root ? "chattr +i " : "chmod a-w ";
  const std::string unlock = root ? "chattr -i " : "chmod u+w ";
  const std::string quoted = "'" + folder.string() + "'";
  // Locking can fail, for example where the file system has no immutable attribute, and then the
  // test has nothing to prove.
  if (std::system((lock + quoted + " 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "the folder cannot be locked here";
  {
    sdk::EventLog log(file());
    EXPECT_TRUE(log.in_memory());
    EXPECT_EQ(log.record("firebase", "LevelStart"), 1u);
  }
  // Unlocking comes before the remaining checks because the fixture's destructor must still be
  // able to delete the folder.
  ASSERT_EQ(std::system((unlock + quoted).c_str()), 0);
  EXPECT_TRUE(ring->contains_since(0, "is unusable"));
  EXPECT_TRUE(ring->contains_since(0, "cannot be set aside"));
  // The trailing "as" matters: it matches the message for a completed move but not "cannot be set
  // aside".
  EXPECT_FALSE(ring->contains_since(0, "set aside as"));
  EXPECT_FALSE(std::filesystem::exists(folder / "analytics.db.damaged"));
}

TEST_F(EventLogTest, WithoutAFileTheLogRunsInMemory) {
  // Braces are needed here; with parentheses the line would declare a function instead of a log.
  sdk::EventLog log{std::filesystem::path()};
  EXPECT_TRUE(log.in_memory());
  log.record("firebase", "a");
  log.record("firebase", "b");
  EXPECT_EQ(log.last_seq(), 2u);
  EXPECT_EQ(log.since(1).at(0).name, "b");
}

TEST_F(EventLogTest, AFolderDeepInALongPathHoldsTheLog) {
  // Each level adds a 60-character name, short enough for common file systems, until the whole
  // path has at least 900 characters.
  std::filesystem::path deep = folder;
  while (deep.native().size() < 900) deep /= std::string(60, 'd');
  std::filesystem::create_directories(deep);
  {
    sdk::EventLog log(deep / sdk::EventLog::file_name);
    EXPECT_FALSE(log.in_memory());
    EXPECT_EQ(log.record("firebase", "LevelStart"), 1u);
  }
  sdk::EventLog reopened(deep / sdk::EventLog::file_name);
  EXPECT_EQ(reopened.last_seq(), 1u);
  // No message at all means that the log neither fell back nor set anything aside on the way.
  EXPECT_FALSE(ring->contains_since(0, "Analytics event log"));
}

}  // namespace
