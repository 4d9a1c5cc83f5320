/*
 * Gives the store files it cannot use and checks the outcome: the damaged file is renamed aside
 * under a stamped name, one error line is logged, and the store starts empty but still saves. A
 * table of Damage entries drives a single parameterised test; each entry builds its damage at the
 * fixture's path and names the text the log line must contain. Two more tests mark the borders: an
 * empty file counts as a new store, and damaged files that share a stamp each keep a name of their
 * own.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "store_fixture.hpp"

using engine::store::OpenOutcome;
using engine::store::SettingsStore;
using store_test::read_bytes;
using store_test::StoreTest;

namespace {

namespace fs = std::filesystem;
using fs::path;

void write_bytes(const path& file, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the caller opens it.
  std::ofstream(file, std::ios::binary) << bytes;
}

void run_sql(const path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

void save_many_keys(const path& file) {
  SettingsStore store(file);
  // The values alone come to 80,000 bytes (2000 times 40), so the file spans many pages and both
  // halving it and overwriting it hit stored data.
  for (int i = 0; i < 2000; ++i) store.set_string("key" + std::to_string(i), std::string(40, 'v'));
  ASSERT_TRUE(store.save());
}

struct Damage {
  const char* name;
  std::function<void(const path&)> make;
  const char* reason;  // part of the log line that says what is wrong
};

// StoreTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DamagedFileTest : public StoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, IsReportedOnceKeptAsideAndReplacedByAnEmptyStore) {
  GetParam().make(file());
  const bool was_file = fs::is_regular_file(file());
  // Read before open(), which moves the file away. A folder has no bytes to compare, so that case
  // checks only that it was moved.
  const std::string original = was_file ? read_bytes(file()) : "";

  SettingsStore store;
  EXPECT_EQ(store.open(file(), store_test::fixed_stamp()), OpenOutcome::Replaced);

  const path aside = folder / "settings.db.damaged-20261223-101500";
  ASSERT_EQ(errors().size(), 1u);
  const std::string line = errors()[0];
  EXPECT_NE(line.find(file().string()), std::string::npos) << line;
  EXPECT_NE(line.find(aside.filename().string()), std::string::npos) << line;
  EXPECT_NE(line.find(GetParam().reason), std::string::npos) << line;
  EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  ASSERT_TRUE(fs::exists(aside));
  if (was_file) {
    // EXPECT_EQ would print the raw bytes of both files on a mismatch.
    EXPECT_TRUE(read_bytes(aside) == original) << "the file kept aside differs from the damaged one";
  }

  EXPECT_EQ(store.size(), 0u);
  store.set_int("after", 1);
  EXPECT_TRUE(store.save());
  SettingsStore reopened;
  EXPECT_EQ(reopened.open(file()), OpenOutcome::Opened);
  EXPECT_EQ(reopened.get_int("after"), 1);
  // Still one line: neither the save nor the second open found anything to report.
  EXPECT_EQ(errors().size(), 1u);
}

const Damage damages[] = {
    {"Garbage", [](const path& f) { write_bytes(f, std::string(3000, '\x5a')); }, "not a database"},
    {"ShorterThanAHeader", [](const path& f) { write_bytes(f, "SQLite format 3"); }, "not a database"},
    {"Truncated",
     [](const path& f) {
       save_many_keys(f);
       fs::resize_file(f, fs::file_size(f) / 2);
     },
     "malformed"},
    {"GarbledPages",
     [](const path& f) {
       save_many_keys(f);
       std::string bytes = read_bytes(f);
       // The first 4096 bytes stay intact, so the header still reads as SQLite and only a deeper
       // check finds the damage at 4096, 4103, 4110 and so on.
       for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = '\x5a';
       write_bytes(f, bytes);
     },
     "integrity check"},
    {"AFolder",
     [](const path& f) {
       fs::create_directories(f);
       write_bytes(f / "inside.txt", "x");
     },
     "not a regular file"},
    {"AnotherProgramsDatabase",
     [](const path& f) {
       run_sql(f, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
     },
     "not a settings database"},
    {"ASettingsTableOfAnotherLayout",
     [](const path& f) {
       run_sql(f, "CREATE TABLE settings(key TEXT PRIMARY KEY, value); PRAGMA user_version = 1;");
     },
     "not a settings database"},
};

INSTANTIATE_TEST_SUITE_P(Damages, DamagedFileTest, ::testing::ValuesIn(damages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, AnEmptyFileIsANewStoreNotADamagedOne) {
  write_bytes(file(), "");
  SettingsStore store;
  EXPECT_EQ(store.open(file()), OpenOutcome::Opened);
  store.set_int("x", 1);
  EXPECT_TRUE(store.save());
  EXPECT_TRUE(errors().empty());
}

TEST_F(StoreTest, AFileKeptAsideNeverReplacesAnEarlierOne) {
  for (int run = 0; run < 3; ++run) {
    write_bytes(file(), "damaged run " + std::to_string(run));
    // The temporary store is gone at the end of the statement. The stamp is the same in each run,
    // so the second and third files need the suffixes -2 and -3.
    SettingsStore(file(), store_test::fixed_stamp());
  }
  EXPECT_EQ(read_bytes(folder / "settings.db.damaged-20261223-101500"), "damaged run 0");
  EXPECT_EQ(read_bytes(folder / "settings.db.damaged-20261223-101500-2"), "damaged run 1");
  EXPECT_EQ(read_bytes(folder / "settings.db.damaged-20261223-101500-3"), "damaged run 2");
}

}  // namespace
