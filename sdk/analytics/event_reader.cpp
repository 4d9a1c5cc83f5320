/*
 * Opens the analytics database of a data folder read-only and hands filtered reads to
 * query_events. open proves that the events table can be queried before any reader exists, so each
 * and read start from a working connection. Copies of a reader share that one connection, which
 * closes with the last of them.
 */
#include "sdk/analytics/event_reader.hpp"

#include <sqlite3.h>

#include "engine/store/sqlite_name.hpp"
#include "sdk/analytics/event_log.hpp"
#include "sdk/analytics/event_query.hpp"

namespace sdk {

// The destructor body runs before the members are destroyed, so the database closes while name is
// still alive.
struct EventReader::Connection {
  sqlite3* db = nullptr;
  engine::store::SqliteName name;
  ~Connection() { sqlite3_close_v2(db); }
};

std::optional<EventReader> EventReader::open(const std::filesystem::path& folder, std::string& error) {
  const std::filesystem::path file = folder / EventLog::file_name;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no event log in " + folder.string() + " (expected " + file.string() + ")";
    return std::nullopt;
  }
  auto connection = std::make_shared<Connection>();
  // Kept for the connection's life: a long path is opened through a handle on its folder.
  connection->name = engine::store::sqlite_name(file);
  if (sqlite3_open_v2(connection->name.name.c_str(), &connection->db, SQLITE_OPEN_READONLY, connection->name.vfs) !=
      SQLITE_OK) {
    error = "cannot open " + file.string() + ": " + sqlite3_errmsg(connection->db);
    return std::nullopt;
  }
  // Waits up to a second for a lock held by a writer instead of failing at once.
  sqlite3_busy_timeout(connection->db, 1000);
  sqlite3_stmt* check = nullptr;
  // SQLite opens files lazily, so one that is not a database shows up only here. Preparing the
  // statement is enough to check the table and its columns; no row is read.
  const bool readable = sqlite3_prepare_v2(connection->db, "SELECT seq, service, name, params FROM events LIMIT 0",
                                           -1, &check, nullptr) == SQLITE_OK;
  if (!readable) error = file.string() + " is not an event log: " + sqlite3_errmsg(connection->db);
  sqlite3_finalize(check);
  if (!readable) return std::nullopt;
  return EventReader(std::move(connection));
}

bool EventReader::each(const EventFilter& filter, const std::function<void(StoredEvent&&)>& fn,
                       std::string& error) const {
  return query_events(connection_->db, filter, fn, error);
}

// Events gathered before a failure are still returned. error is written only on failure, so pass
// it in empty to tell the two apart.
std::vector<StoredEvent> EventReader::read(const EventFilter& filter, std::string& error) const {
  std::vector<StoredEvent> out;
  each(filter, [&out](StoredEvent&& e) { out.push_back(std::move(e)); }, error);
  return out;
}

}  // namespace sdk
