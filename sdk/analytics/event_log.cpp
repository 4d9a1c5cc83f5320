#include "sdk/analytics/event_log.hpp"

#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/json/outside.hpp"
#include "engine/store/settings_store.hpp"

namespace sdk {

struct EventLog::Db {
  sqlite3* handle = nullptr;
  // Prepared once: analytics events arrive on the main thread, often several in one frame.
  sqlite3_stmt* insert = nullptr;
  ~Db() {
    sqlite3_finalize(insert);
    if (handle) sqlite3_close(handle);
  }
};

namespace {

constexpr const char* schema =
    "CREATE TABLE IF NOT EXISTS events (seq INTEGER PRIMARY KEY AUTOINCREMENT, service TEXT NOT NULL, "
    "name TEXT NOT NULL, params TEXT NOT NULL)";

// A prepared statement that finalises itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

std::string column_text(sqlite3_stmt* s, int column) {
  const unsigned char* text = sqlite3_column_text(s, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

EventLog::EventLog(engine::Engine& engine) {
  const auto& store_file = engine.service<engine::store::SettingsStore>().file();
  open(store_file.empty() ? std::filesystem::path() : store_file.parent_path() / file_name);
}

EventLog::EventLog(const std::filesystem::path& file) { open(file); }

EventLog::~EventLog() = default;

void EventLog::open(const std::filesystem::path& file) {
  if (!file.empty() && open_file(file)) return;
  open_memory();
}

bool EventLog::open_file(const std::filesystem::path& file) {
  auto try_open = [this, &file] {
    db_ = std::make_unique<Db>();
    if (sqlite3_open(file.c_str(), &db_->handle) != SQLITE_OK) return false;
    sqlite3_exec(db_->handle, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr,
                 nullptr);
    if (sqlite3_exec(db_->handle, schema, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    Statement check(db_->handle, "SELECT count(*) FROM events");
    return check && sqlite3_step(check.get()) == SQLITE_ROW;
  };
  if (try_open()) {
    in_memory_ = false;
    return true;
  }
  const std::string reason = db_->handle ? sqlite3_errmsg(db_->handle) : "cannot open";
  db_.reset();
  std::error_code ec;
  const auto aside = std::filesystem::path(file.string() + ".damaged");
  std::filesystem::rename(file, aside, ec);
  engine::log::error("Analytics event log " + file.filename().string() + " is unusable (" + reason +
                     "); set aside, starting a fresh log");
  if (!ec && try_open()) {
    in_memory_ = false;
    return true;
  }
  db_.reset();
  return false;
}

void EventLog::open_memory() {
  db_ = std::make_unique<Db>();
  sqlite3_open(":memory:", &db_->handle);
  sqlite3_exec(db_->handle, schema, nullptr, nullptr, nullptr);
  in_memory_ = true;
}

std::uint64_t EventLog::record(const std::string& service, const std::string& name,
                               const std::map<std::string, std::string>& params) {
  if (!db_->insert &&
      sqlite3_prepare_v2(db_->handle, "INSERT INTO events (service, name, params) VALUES (?, ?, ?)", -1,
                         &db_->insert, nullptr) != SQLITE_OK)
    return 0;
  sqlite3_stmt* insert = db_->insert;
  sqlite3_reset(insert);
  // Parameters carry outside text (served values, item names): never let a stray byte throw.
  const std::string params_text =
      nlohmann::json(params).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  sqlite3_bind_text(insert, 1, service.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(insert, 3, params_text.c_str(), -1, SQLITE_TRANSIENT);
  const int stepped = sqlite3_step(insert);
  sqlite3_reset(insert);
  if (stepped != SQLITE_DONE) {
    engine::log::error(std::string("Analytics event not recorded: ") + sqlite3_errmsg(db_->handle));
    return 0;
  }
  return static_cast<std::uint64_t>(sqlite3_last_insert_rowid(db_->handle));
}

std::vector<engine::RecordedEvent> EventLog::since(std::uint64_t after) const {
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
    if (params.is_object())
      for (const auto& [k, v] : params.items())
        e.params[k] = v.is_string() ? v.get<std::string>()
                                    : v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    out.push_back(std::move(e));
  }
  return out;
}

std::uint64_t EventLog::last_seq() const {
  Statement query(db_->handle, "SELECT coalesce(max(seq), 0) FROM events");
  if (!query || sqlite3_step(query.get()) != SQLITE_ROW) return 0;
  return static_cast<std::uint64_t>(sqlite3_column_int64(query.get(), 0));
}

}  // namespace sdk
