#pragma once
// The name under which SQLite is handed a database file. SQLite's file layer refuses paths of more
// than 512 bytes, while the system takes thousands: a data folder deep in a long path would leave
// the player without a store. A file whose path is too long is named through a handle on its
// folder (/proc/self/fd/N/settings.db) and opened through a file layer that takes that short name
// as it stands instead of expanding it back to the long path.

#include <filesystem>
#include <string>

namespace engine::store {

struct SqliteName {
  std::string name;           // the file's path, or the short name through its folder
  const char* vfs = nullptr;  // the file layer to open it with; null for SQLite's own
};

// Never fails: when no short name can be made, the path itself (and SQLite's own error later).
SqliteName sqlite_name(const std::filesystem::path& file);

}  // namespace engine::store
