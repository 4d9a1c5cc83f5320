#pragma once
// The settings database on disk. Only the store uses this; SQLite stays inside settings_file.cpp.

#include <filesystem>
#include <memory>
#include <span>
#include <string>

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
    bool in_use = false;                 // another process holds the file: it is not damaged
  };

  // Opens the database at `path`, creating it when absent, and reads every value into `values`
  // when given. A file that is not a healthy settings database fails with the reason.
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
