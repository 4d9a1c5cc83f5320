/*
 * Turns rows of the log's events table into StoredEvent values. query_events first asks has_times
 * whether send times exist, builds one SQL statement to suit, then reads each row through
 * stored_text and decode_params before passing the event to the callback. With a newest limit the
 * rows are held back and handed over only after the statement is finished; without one they stream
 * out as they are read.
 */
#include "sdk/analytics/event_query.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/json/outside.hpp"

namespace sdk {

namespace {

// A parameters document is a flat object; one nested deeper than this is not ours and is not
// handed to the recursive parser at all.
constexpr int deepest_document = 8;

// A string is returned without JSON quotes; anything else as its JSON text, so 2.5 gives "2.5".
// The replace handler matters because dump otherwise throws on invalid UTF-8.
std::string value_text(const nlohmann::ordered_json& v) {
  if (v.is_string()) return v.get<std::string>();
  return v.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

const char* value_type(const nlohmann::ordered_json& v) {
  if (v.is_number_integer()) return "int";
  if (v.is_number_float()) return "double";
  return "text";
}

// Text is fetched before its byte count, the order SQLite asks for. A NULL column becomes an empty
// string.
std::string stored_text(sqlite3_stmt* s, int column) {
  const unsigned char* text = sqlite3_column_text(s, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
              : std::string();
}

bool has_times(sqlite3* db) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'event_times'", -1, &s,
                     nullptr);
  const bool found = s && sqlite3_step(s) == SQLITE_ROW;
  sqlite3_finalize(s);
  return found;
}

}  // namespace

std::vector<StoredParam> decode_params(const std::string& document) {
  std::vector<StoredParam> out;
  if (!engine::json::nesting_problem(document, deepest_document).empty()) return out;
  // With exceptions off, bad JSON yields a discarded value, which is not an object, so the check
  // below covers it too. The ordered type keeps parameters in their stored order.
  const auto parsed = nlohmann::ordered_json::parse(document, nullptr, false);
  if (!parsed.is_object()) return out;
  for (const auto& [key, value] : parsed.items()) out.push_back({key, value_type(value), value_text(value)});
  return out;
}

bool query_events(sqlite3* db, const EventFilter& filter, const std::function<void(StoredEvent&&)>& each,
                  std::string& error) {
  const bool timed = has_times(db);
  // Selecting NULL keeps the send time at column 4 in either case. Comparing NULL with a bound is
  // never true, so a from or until filter drops events that have no time.
  const std::string times = timed ? "t.sent_at" : "NULL";
  const std::string join = timed ? " LEFT JOIN event_times t ON t.seq = e.seq" : "";
  // Newest first for a window of the last N, turned back into send order below.
  const std::string sql = "SELECT e.seq, e.service, e.name, e.params, " + times + " FROM events e" + join +
                          " WHERE (?1 = '' OR e.service = ?1) AND (?2 = '' OR e.name = ?2)"
                          " AND (?3 IS NULL OR " + times + " >= ?3) AND (?4 IS NULL OR " + times + " <= ?4)"
                          " AND e.seq > ?5 ORDER BY e.seq " + (filter.newest ? "DESC" : "ASC") + " LIMIT ?6";
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    sqlite3_finalize(s);
    return false;
  }
  sqlite3_bind_text(s, 1, filter.service.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(s, 2, filter.name.c_str(), -1, SQLITE_TRANSIENT);
  // A parameter left unbound is NULL, which the IS NULL tests in the statement take as no bound.
  if (filter.from) sqlite3_bind_double(s, 3, *filter.from);
  if (filter.until) sqlite3_bind_double(s, 4, *filter.until);
  sqlite3_bind_int64(s, 5, static_cast<sqlite3_int64>(filter.after_seq));
  // SQLite reads a negative LIMIT as no limit.
  sqlite3_bind_int64(s, 6, filter.newest ? static_cast<sqlite3_int64>(filter.newest) : -1);
  std::vector<StoredEvent> window;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    StoredEvent e;
    e.seq = static_cast<std::uint64_t>(sqlite3_column_int64(s, 0));
    e.service = stored_text(s, 1);
    e.name = stored_text(s, 2);
    e.params = decode_params(stored_text(s, 3));
    // The type is checked first because sqlite3_column_double turns NULL into 0, which would pass
    // for a time in 1970.
    if (sqlite3_column_type(s, 4) != SQLITE_NULL) e.sent_at = sqlite3_column_double(s, 4);
    if (filter.newest)
      window.push_back(std::move(e));
    else
      each(std::move(e));
  }
  const bool ok = rc == SQLITE_DONE;
  if (!ok) error = sqlite3_errmsg(db);
  sqlite3_finalize(s);
  // With newest = 2 and events 1 to 5, the window holds 5, 4 and is delivered as 4, 5. Rows
  // gathered before a failed step are delivered too, although the result is false.
  std::for_each(window.rbegin(), window.rend(), [&each](StoredEvent& e) { each(std::move(e)); });
  return ok;
}

}  // namespace sdk
