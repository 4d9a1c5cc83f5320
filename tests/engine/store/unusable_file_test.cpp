// A healthy settings file that cannot be opened or written just now is never set aside: the game
// plays on with what it could read, says so once, and a later save reaches the file with every
// key it held. Faults come from a disk layer under SQLite that answers as the system would for a
// read-only file or one the game may not open (root ignores file modes, so chmod cannot).

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "store_fixture.hpp"

using engine::store::Entry;
using engine::store::OpenOutcome;
using engine::store::SettingsStore;
using store_test::read_bytes;
using store_test::StoreTest;

namespace {

namespace fs = std::filesystem;

enum class Fault { None, ReadOnly, NoPermission };

// The system's own disk layer, except for the settings database while a fault is set.
class FaultyDisk {
 public:
  FaultyDisk() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "faulty-disk";
    vfs_.pAppData = this;
    vfs_.xOpen = &FaultyDisk::open;
    sqlite3_vfs_register(&vfs_, /*makeDflt=*/1);
  }
  ~FaultyDisk() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  Fault fault = Fault::None;

 private:
  static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
    auto* self = static_cast<FaultyDisk*>(vfs->pAppData);
    const bool main_db = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    if (main_db && self->fault == Fault::NoPermission) return SQLITE_CANTOPEN;
    if (main_db && self->fault == Fault::ReadOnly) {
      // What the system's layer does for a file it may read but not write.
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    return self->real_->xOpen(self->real_, name, file, flags, out_flags);
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
};

int kept_aside(const fs::path& folder) {
  int n = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    n += entry.path().filename().string().find(".damaged") != std::string::npos;
  return n;
}

class UnusableFileTest : public StoreTest, public ::testing::WithParamInterface<Fault> {
 protected:
  FaultyDisk disk;
};

TEST_P(UnusableFileTest, IsKeptReadWhereItCanBeToldOnceAndWrittenOnceItWorksAgain) {
  {
    SettingsStore before(file());
    before.set_int("Coins", 120);
    before.set_string("LevelOrderPrefs", "a,b");
    before.set_int("Unlocked", 3);
    ASSERT_TRUE(before.save());
  }
  const std::string original = read_bytes(file());
  disk.fault = GetParam();

  SettingsStore store;
  EXPECT_EQ(store.open(file(), store_test::fixed_stamp()), OpenOutcome::MemoryOnly);
  const bool readable = GetParam() == Fault::ReadOnly;
  EXPECT_EQ(store.get_int("Coins"), readable ? 120 : 0);
  store.set_int("Coins", 125);
  store.delete_key("Unlocked");
  for (int save = 0; save < 5; ++save) EXPECT_FALSE(store.save());
  EXPECT_TRUE(store.has_unsaved_changes());
  ASSERT_EQ(errors().size(), 1u) << "said once, not at every save";
  EXPECT_NE(errors()[0].find(file().string()), std::string::npos) << errors()[0];
  EXPECT_NE(errors()[0].find("keeping the file"), std::string::npos) << errors()[0];
  EXPECT_EQ(kept_aside(folder), 0) << "nothing set aside, no empty files kept";
  EXPECT_EQ(read_bytes(file()), original);

  disk.fault = Fault::None;
  EXPECT_TRUE(store.save());
  // The run's changes win; what the file held and the run never touched is kept.
  EXPECT_EQ(on_disk(), (std::vector<Entry>{{"Coins", 125}, {"LevelOrderPrefs", std::string("a,b")}}));
  EXPECT_EQ(store.get_string("LevelOrderPrefs"), "a,b");
  EXPECT_EQ(errors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Faults, UnusableFileTest, ::testing::Values(Fault::ReadOnly, Fault::NoPermission),
                         [](const auto& info) {
                           return std::string(info.param == Fault::ReadOnly ? "ReadOnly" : "NoPermission");
                         });

TEST_F(StoreTest, ARowOfUnknownTypeIsDroppedAloneWithALine) {
  {
    SettingsStore before(file());
    before.set_int("Coins", 120);
    before.set_string("Theme", "attic");
    ASSERT_TRUE(before.save());
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO settings VALUES('odd', 'blob', x'00ff');"
                         "INSERT INTO settings VALUES('wide', 'int', 5000000000);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  SettingsStore store;
  EXPECT_EQ(store.open(file(), store_test::fixed_stamp()), OpenOutcome::Opened);
  EXPECT_EQ(store.get_int("Coins"), 120);
  EXPECT_EQ(store.get_string("Theme"), "attic");
  EXPECT_FALSE(store.has_key("odd"));
  ASSERT_EQ(errors().size(), 2u);
  EXPECT_NE(errors()[0].find("dropped \"odd\""), std::string::npos) << errors()[0];
  EXPECT_NE(errors()[1].find("dropped \"wide\""), std::string::npos) << errors()[1];
  EXPECT_EQ(kept_aside(folder), 0);
  EXPECT_TRUE(store.save());
  EXPECT_EQ(on_disk(), (std::vector<Entry>{{"Coins", 120}, {"Theme", std::string("attic")}}));
}

}  // namespace
