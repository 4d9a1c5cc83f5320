/*
 * Keeps analytics events in an SQLite table and reads them back. record() only numbers an event
 * and queues it; flush() writes the queue in one transaction, at frame end when there is an
 * engine, before reads and on destruction. Opening tries the given file, moves a damaged one aside
 * to start afresh, and failing that uses a database in memory, which the other methods treat the
 * same way. Sending times go to a second table under the same sequence number.
 */
#include "sdk/analytics/event_log.hpp"

#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/wall_clock.hpp"
#include "engine/json/outside.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/store/sqlite_name.hpp"
#include "sdk/analytics/event_query.hpp"

namespace sdk {

// Owns the connection and its two insert statements. Finalising a null statement does nothing, so
// a Db that was only partly set up can be destroyed too.
struct EventLog::Db {
  sqlite3* handle = nullptr;
  // Prepared once: analytics events arrive on the main thread, often several in one frame.
  sqlite3_stmt* insert = nullptr;
  sqlite3_stmt* insert_time = nullptr;
  ~Db() {
    sqlite3_finalize(insert);
    sqlite3_finalize(insert_time);
    // _v2: a statement still being finalised by its owner closes the connection when it goes.
    if (handle) sqlite3_close_v2(handle);
  }
};

namespace {

// try_open() compares the table's columns with a fixed list, so a column added here must be added
// there too, or even a fresh log would count as damaged.
constexpr const char* schema =
    "CREATE TABLE IF NOT EXISTS events (seq INTEGER PRIMARY KEY AUTOINCREMENT, service TEXT NOT NULL, "
    "name TEXT NOT NULL, params TEXT NOT NULL)";

// Kept apart from events, whose columns must match the shape check exactly. A log without this
// table gets it on opening.
constexpr const char* times_schema =
    "CREATE TABLE IF NOT EXISTS event_times (seq INTEGER PRIMARY KEY, sent_at REAL NOT NULL)";

// A prepared statement that finalises itself.
class Statement {
 public:
  // A failed prepare leaves stmt_ null, so users test the object before stepping it.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// An SQL NULL arrives as a null pointer and becomes an empty string. The text is copied at once,
// since SQLite's buffer lasts only until the statement moves on.
std::string column_text(sqlite3_stmt* s, int column) {
  const unsigned char* text = sqlite3_column_text(s, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// A settings store without a file gives an empty path, which sends open() straight to memory.
std::filesystem::path beside_store(engine::Engine& engine) {
  const auto& store_file = engine.service<engine::store::SettingsStore>().file();
  return store_file.empty() ? std::filesystem::path() : store_file.parent_path() / EventLog::file_name;
}

}  // namespace

EventLog::EventLog(engine::Engine& engine) : EventLog(engine, beside_store(engine)) {}

// The listener captures this object's address, so the destructor has to remove it.
EventLog::EventLog(engine::Engine& engine, const std::filesystem::path& file) : engine_(&engine) {
  open(file);
  frame_listener_ = engine.phase(engine::Phase::FrameEnd).add([this] { flush(); });
}

// With no engine there is no flush at frame end and no clock: the queue waits for a read or the
// destructor, and events are stored with time 0.
EventLog::EventLog(const std::filesystem::path& file) { open(file); }

EventLog::~EventLog() {
  // The listener goes first, so that no frame end can reach a log being torn down; the flush then
  // saves what was still queued.
  if (engine_) engine_->phase(engine::Phase::FrameEnd).remove(frame_listener_);
  flush();
}

void EventLog::open(const std::filesystem::path& file) {
  if (file.empty() || !open_file(file)) open_memory();
  sqlite3_exec(db_->handle, times_schema, nullptr, nullptr, nullptr);
  // Numbering continues from the stored events, so the database must be open by now: a log ending
  // at 41 gives the next event 42, an empty one 1.
  next_seq_ = last_seq() + 1;
}

bool EventLog::open_file(const std::filesystem::path& file) {
  const OpenAttempt first = try_open(file);
  if (first.ok) return true;
  const std::string name = file.filename().string();
  // Only damage justifies moving the file. One that is merely locked or not writable stays where
  // it is, and this run uses memory.
  if (!first.damaged) {
    engine::log::error("Analytics event log " + name + " cannot be opened (" + first.reason +
                       "); events are kept in memory for this run");
    return false;
  }
  std::string problem;
  // The failed attempt has already let go of its connection, so this object no longer has the file
  // open while it is renamed.
  const std::filesystem::path aside = set_aside(file, problem);
  if (aside.empty()) {
    engine::log::error("Analytics event log " + name + " is unusable (" + first.reason +
                       ") and cannot be set aside (" + problem + "); events are kept in memory for this run");
    return false;
  }
  const OpenAttempt fresh = try_open(file);
  engine::log::error("Analytics event log " + name + " is unusable (" + first.reason + "); set aside as " +
                     aside.filename().string() +
                     (fresh.ok ? ", starting a fresh log"
                               : ", and a fresh log cannot be made (" + fresh.reason +
                                     "); events are kept in memory for this run"));
  return fresh.ok;
}

EventLog::OpenAttempt EventLog::try_open(const std::filesystem::path& file) {
  db_ = std::make_unique<Db>();
  OpenAttempt attempt;
  // The reason is taken as a std::string, so SQLite's message is copied before db_.reset() closes
  // the connection that owns it.
  auto failed = [&](int code, std::string reason) {
    attempt.reason = std::move(reason);
    // These two codes speak of the file's content; others, such as busy or read-only, say nothing
    // against it.
    attempt.damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    db_.reset();
    return attempt;
  };
  sqlite3* db = nullptr;
  const engine::store::SqliteName name = engine::store::sqlite_name(file);
  const int opened =
      sqlite3_open_v2(name.name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, name.vfs);
  // Stored even when opening failed, since SQLite can hand out a handle then too, and it must be
  // closed.
  db_->handle = db;
  if (opened != SQLITE_OK) return failed(opened, db ? sqlite3_errmsg(db) : sqlite3_errstr(opened));
  // In WAL mode, NORMAL spares a disk sync at each commit, which counts when a commit can come
  // every frame. A power cut may cost the latest events but does not damage the file.
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  // The mask reduces an extended code to its primary one, which the damage test compares: 779, a
  // corrupt index, becomes 11, SQLITE_CORRUPT.
  if (const int rc = sqlite3_exec(db, schema, nullptr, nullptr, nullptr); rc != SQLITE_OK)
    return failed(sqlite3_errcode(db) & 0xff, sqlite3_errmsg(db));
  // CREATE ... IF NOT EXISTS leaves alone whatever already has the name: a table of other columns
  // or a view would take no event at all, so it counts as damage, not as the log.
  Statement shape(db,
                  "SELECT (SELECT type FROM sqlite_master WHERE name = 'events') || ':' || "
                  "(SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('events') "
                  "ORDER BY cid))");
  if (!shape || sqlite3_step(shape.get()) != SQLITE_ROW)
    return failed(sqlite3_errcode(db) & 0xff, sqlite3_errmsg(db));
  // The query yields the object's type, a colon and its column names in order. A view would start
  // with "view:", and the part before the colon goes into the reason.
  if (const std::string found = column_text(shape.get(), 0); found != "table:seq,service,name,params")
    return failed(SQLITE_CORRUPT, "an events " + found.substr(0, found.find(':')) + " of another shape");
  // Counting walks the table, so damage in it can show now, while the file can still be set aside,
  // and not at a later read.
  Statement check(db, "SELECT count(*) FROM events");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW)
    return failed(sqlite3_errcode(db) & 0xff, sqlite3_errmsg(db));
  in_memory_ = false;
  attempt.ok = true;
  return attempt;
}

// Under the first free name, so a later damage never overwrites a copy kept earlier. The
// database's companions go with it: left behind, they would be replayed into the fresh log.
std::filesystem::path EventLog::set_aside(const std::filesystem::path& file, std::string& problem) {
  std::filesystem::path aside = file.string() + ".damaged";
  std::error_code ec;
  // symlink_status looks at the link itself, so even a dangling link counts as a taken name. After
  // ".damaged" come ".damaged-2", ".damaged-3" and so on.
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n)
    aside = file.string() + ".damaged-" + std::to_string(n);
  // The main file moves first: if that fails, nothing has been moved and the caller gets an empty
  // path with the problem.
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    problem = ec.message();
    return {};
  }
  // Each companion takes the copy's new name plus its own suffix, so that SQLite still finds it
  // beside the copy: "x-wal" becomes "x.damaged-wal".
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const std::filesystem::path companion = file.string() + suffix;
    if (std::filesystem::exists(companion, ec))
      std::filesystem::rename(companion, aside.string() + suffix, ec);
  }
  return aside;
}

void EventLog::open_memory() {
  db_ = std::make_unique<Db>();
  sqlite3_open(":memory:", &db_->handle);
  sqlite3_exec(db_->handle, schema, nullptr, nullptr, nullptr);
  in_memory_ = true;
}

// Returns the number the event will have in the table, although it is not written yet.
std::uint64_t EventLog::record(const std::string& service, const std::string& name,
                               const EventParams& params) {
  // The ordered type keeps the parameters in the order given; a repeated key keeps its first place
  // and takes the last value.
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params)
    std::visit([&document, &key](const auto& v) { document[key] = v; }, value);
  const double sent_at =
      engine_ ? static_cast<double>(engine_->service<engine::WallClock>().now_utc().time_since_epoch().count())
              : 0.0;
  // Parameters carry outside text (served values, item names): never let a stray byte throw.
  pending_.push_back({next_seq_, service, name,
                      document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace), sent_at});
  return next_seq_++;
}

void EventLog::flush() const {
  if (pending_.empty()) return;
  sqlite3* db = db_->handle;
  // Prepared on first use. If that fails the queue stays as it is, and the next flush tries the
  // same events again.
  if (!db_->insert && sqlite3_prepare_v2(db, "INSERT INTO events (seq, service, name, params) VALUES (?, ?, ?, ?)",
                                         -1, &db_->insert, nullptr) != SQLITE_OK)
    return;
  if (!db_->insert_time && sqlite3_prepare_v2(db, "INSERT INTO event_times (seq, sent_at) VALUES (?, ?)", -1,
                                              &db_->insert_time, nullptr) != SQLITE_OK)
    return;
  // One transaction for the whole queue; otherwise each insert would be a commit of its own.
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  // A refused event is counted and the rest still go in. It is not tried again, as the queue is
  // emptied at the end.
  int failed = 0;
  for (const Pending& e : pending_) {
    sqlite3_stmt* insert = db_->insert;
    sqlite3_bind_int64(insert, 1, static_cast<sqlite3_int64>(e.seq));
    // SQLITE_STATIC makes SQLite use the strings in place. They belong to pending_, which must not
    // change until the loop is done.
    sqlite3_bind_text(insert, 2, e.service.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 3, e.name.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 4, e.params.c_str(), -1, SQLITE_STATIC);
    if (sqlite3_step(insert) != SQLITE_DONE) ++failed;
    sqlite3_reset(insert);
    sqlite3_bind_int64(db_->insert_time, 1, static_cast<sqlite3_int64>(e.seq));
    sqlite3_bind_double(db_->insert_time, 2, e.sent_at);
    sqlite3_step(db_->insert_time);
    sqlite3_reset(db_->insert_time);
  }
  if (failed)
    engine::log::error("Analytics events not recorded: " + std::to_string(failed) + " of " +
                       std::to_string(pending_.size()) + " (" + sqlite3_errmsg(db) + ")");
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  pending_.clear();
}

// The bound is exclusive: 0 gives the whole log, and the last number already seen gives only what
// came after it.
std::vector<engine::RecordedEvent> EventLog::since(std::uint64_t after) const {
  flush();
  std::vector<engine::RecordedEvent> out;
  Statement query(db_->handle, "SELECT seq, service, name, params FROM events WHERE seq > ? ORDER BY seq");
  if (!query) return out;
  sqlite3_bind_int64(query.get(), 1, static_cast<sqlite3_int64>(after));
  while (sqlite3_step(query.get()) == SQLITE_ROW) {
    engine::RecordedEvent e;
    e.seq = static_cast<std::uint64_t>(sqlite3_column_int64(query.get(), 0));
    e.service = column_text(query.get(), 1);
    e.name = column_text(query.get(), 2);
    const auto params = engine::json::parse_outside(column_text(query.get(), 3));
    // Values come back as text: a string without its quotes, the number 3 as "3". If the stored
    // text is not an object, the event is returned without parameters.
    if (params.is_object())
      for (const auto& [k, v] : params.items())
        e.params[k] = v.is_string() ? v.get<std::string>()
                                    : v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    out.push_back(std::move(e));
  }
  return out;
}

// Flushes first so that queued events count too; coalesce turns the NULL of an empty table into 0.
std::uint64_t EventLog::last_seq() const {
  flush();
  Statement query(db_->handle, "SELECT coalesce(max(seq), 0) FROM events");
  if (!query || sqlite3_step(query.get()) != SQLITE_ROW) return 0;
  return static_cast<std::uint64_t>(sqlite3_column_int64(query.get(), 0));
}

}  // namespace sdk

namespace sdk {

// Also flushes first, so events of the current frame are found. If the query fails midway, the
// events already handed over are still returned.
std::vector<StoredEvent> EventLog::read(const EventFilter& filter) const {
  flush();
  std::vector<StoredEvent> out;
  std::string error;
  if (!query_events(db_->handle, filter, [&out](StoredEvent&& e) { out.push_back(std::move(e)); }, error))
    engine::log::error("Analytics event log not read: " + error);
  return out;
}

}  // namespace sdk
