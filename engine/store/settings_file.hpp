#pragma once
// The settings database on disk. Only the store uses this; SQLite stays inside settings_file.cpp.

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/store/value.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::store {

class SettingsFile {
 public:
  // One key to write; a null value deletes the key.
  struct Change {
    const std::string* key;
    const Value* value;
  };

  struct OpenResult {
    std::unique_ptr<SettingsFile> file;  // null on failure
    std::string problem;                 // why it failed, for the log line
    // The file itself is wrong (not a database, fails its integrity check, another layout, not a
    // file): no retry can help. Otherwise the failure is of the moment (locked, read-only, disk
    // full, no permission) and the file is to be left alone.
    bool damaged = false;
    bool values_read = false;          // `values` holds the file's settings, also on a failure
    std::vector<std::string> dropped;  // keys of rows no version of the game writes, left out
  };

  // Opens the database at `path`, creating it when absent, and reads every value into `values`
  // when given. A file that is not a healthy settings database fails with the reason; one that
  // can be read but not written fails after its values were read.
  static OpenResult open(const std::filesystem::path& path, ValueMap* values);

  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  // One transaction: delete every row when `clear_all`, then apply `changes`. All or nothing.
  bool commit(bool clear_all, std::span<const Change> changes, std::string& problem);

  // False once the file at the path was removed or replaced since it was opened: writes through
  // this connection would no longer reach it.
  bool still_at_path() const;

 private:
  struct Statements;
  SettingsFile(std::filesystem::path path, sqlite3* db);

  std::filesystem::path path_;
  sqlite3* db_;
  std::unique_ptr<Statements> statements_;
  unsigned long long device_ = 0, inode_ = 0;
};

}  // namespace engine::store
