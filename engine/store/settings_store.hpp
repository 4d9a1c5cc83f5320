#pragma once
// The player's settings and progress: integer, float and text values under text keys.
//
// Reads and writes touch an in-memory table only; save() writes every change made since the last
// save (sets, deletes, delete-all) to the settings file in one transaction. A killed process
// therefore loses exactly what was written after its last save, and never half of one save.
//
// A damaged file (not a database, truncated, failing its integrity check, not a file, another
// layout) is reported in one error line, kept aside under a dated name, and replaced by an empty
// store. A healthy file that cannot be opened or written just now (read-only, locked, a full
// disk, no permission) is never set aside: the game plays on with what could be read, says so in
// one line, and each later save tries again without losing a key the file holds. A single row of
// an unknown type is dropped alone, with a line. Bad files never stop the game. Nothing here
// throws.
//
// The game reaches the store as a service: engine.service<SettingsStore>() (or settings()) is an
// in-memory store until the application opens the file.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/value.hpp"

namespace engine::store {

class SettingsFile;

// Text naming the moment a damaged file is kept aside, e.g. "20261223-101500"; the application
// passes its wall clock so that tests and automation control it.
using StampSource = std::function<std::string()>;

enum class OpenOutcome {
  Opened,      // an existing file was read
  Created,     // there was no file; a new one was made
  Replaced,    // the file was damaged: kept aside, and a new empty one was made
  MemoryOnly,  // the file cannot be used now: values live in memory, saves retry (logged)
};

class SettingsStore {
 public:
  // An in-memory store; save() keeps nothing until open() names a file.
  SettingsStore();
  explicit SettingsStore(const std::filesystem::path& file, StampSource stamp = {});
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Replaces the contents with those of `file`, creating it when absent. `stamp` names damaged
  // files kept aside (now or at a later save that finds the file gone bad).
  OpenOutcome open(const std::filesystem::path& file, StampSource stamp = {});

  // A value stored under another type reads as the fallback.
  int get_int(std::string_view key, int fallback = 0) const;
  float get_float(std::string_view key, float fallback = 0) const;
  std::string get_string(std::string_view key, std::string_view fallback = "") const;

  // A set replaces whatever type the key held.
  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);

  bool has_key(std::string_view key) const;
  void delete_key(std::string_view key);
  void delete_all();

  // Writes the pending changes in one transaction. On failure (logged) they stay pending for the
  // next save. True when nothing is left unsaved.
  bool save();
  bool has_unsaved_changes() const;

  // Every key with its type and value, in key order.
  std::vector<Entry> entries() const;
  std::size_t size() const { return values_.size(); }
  // The settings file; empty for an in-memory store.
  const std::filesystem::path& file() const { return path_; }

 private:
  void set(std::string_view key, Value value);
  // Opens `path_`, keeping a damaged file aside. The `first` connection of a run takes the file's
  // values as they are; a later one (a retry at save) merges them under this run's changes.
  OpenOutcome connect(bool first);
  void take_in(ValueMap loaded, bool first);
  OpenOutcome keep_aside_and_recreate(const std::string& problem, bool first);
  // One error line per spell of trouble: a save that succeeds again ends it.
  void report_trouble(const std::string& what);
  std::filesystem::path aside_path() const;

  ValueMap values_;
  std::set<std::string, std::less<>> dirty_;  // keys whose current state is not yet on disk
  bool clear_pending_ = false;                // delete-all since the last save
  bool rewrite_all_ = false;                  // the file on disk may lag behind: write every value
  bool trouble_reported_ = false;
  bool file_values_known_ = true;  // false while the file exists but could not be read
  std::filesystem::path path_;
  StampSource stamp_;
  std::unique_ptr<SettingsFile> file_;
};

// The run's store, through the current engine's services.
SettingsStore& settings();

}  // namespace engine::store
