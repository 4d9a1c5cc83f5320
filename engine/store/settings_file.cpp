#include "engine/store/settings_file.hpp"

#include <sqlite3.h>
#include <sys/stat.h>

#include <limits>
#include <utility>
#include <vector>

#include "engine/store/sqlite_name.hpp"

namespace engine::store {

// Prepared statements outlive open() as members of SettingsFile::Statements, and a member's type
// must not be file-local, so the handle lives in a named namespace of its own.
namespace settings_sql {
struct Finalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;
}  // namespace settings_sql

namespace {

using settings_sql::Statement;

constexpr int schema_version = 1;
constexpr const char* create_schema =
    "BEGIN;"
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// Closes the connection on every early return of open(); release() hands it over.
struct ConnectionGuard {
  sqlite3* db = nullptr;
  ~ConnectionGuard() {
    if (db) sqlite3_close_v2(db);
  }
  sqlite3* release() { return std::exchange(db, nullptr); }
};

struct OpenError {
  int code = SQLITE_OK;
  std::string message;
};

OpenError error_of(sqlite3* db, int code) { return {code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)}; }

bool file_identity(const std::filesystem::path& path, unsigned long long& device, unsigned long long& inode) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  device = info.st_dev;
  inode = info.st_ino;
  return true;
}

Statement prepare(sqlite3* db, const char* sql, unsigned flags, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
  return Statement(raw);
}

// Steps a statement to its end, then makes it ready for reuse. Keeps SQLite's message on failure,
// before the reset can replace it.
int run(sqlite3* db, sqlite3_stmt* statement, std::string* problem = nullptr) {
  int rc;
  do rc = sqlite3_step(statement);
  while (rc == SQLITE_ROW);
  if (rc != SQLITE_DONE && problem) *problem = sqlite3_errmsg(db);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc;
}

int bind_text(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_STATIC: the store's strings outlive the statement's use in commit().
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string column_text(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  const int bytes = sqlite3_column_bytes(statement, column);
  return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

// The first column of the first row of `sql`, as text.
OpenError query_text(sqlite3* db, const char* sql, std::string& out) {
  int rc;
  Statement statement = prepare(db, sql, 0, rc);
  if (rc != SQLITE_OK) return error_of(db, rc);
  rc = sqlite3_step(statement.get());
  if (rc == SQLITE_ROW) {
    out = column_text(statement.get(), 0);
    return {};
  }
  if (rc == SQLITE_DONE) return {SQLITE_CORRUPT, std::string("no answer to ") + sql};
  return error_of(db, rc);
}

OpenError query_int(sqlite3* db, const char* sql, long long& out) {
  std::string text;
  OpenError error = query_text(db, sql, text);
  if (error.code == SQLITE_OK) out = std::atoll(text.c_str());
  return error;
}

// The integrity check lists every problem on its own line under a heading; one is enough to log.
std::string first_problem(const std::string& report) {
  std::size_t start = 0;
  if (report.rfind("***", 0) == 0) {
    const std::size_t heading_end = report.find('\n');
    start = heading_end == std::string::npos ? report.size() : heading_end + 1;
  }
  const std::size_t end = report.find('\n', start);
  return report.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Creates the table in an empty database, or checks that a non-empty one is ours.
OpenError prepare_schema(sqlite3* db) {
  long long objects = 0, version = 0;
  if (OpenError e = query_int(db, "SELECT count(*) FROM sqlite_master", objects); e.code) return e;
  if (objects == 0) {
    const int rc = sqlite3_exec(db, create_schema, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? OpenError{} : error_of(db, rc);
  }
  if (OpenError e = query_int(db, "PRAGMA user_version", version); e.code) return e;
  int rc;
  Statement columns = prepare(db, "SELECT name FROM pragma_table_info('settings') ORDER BY cid", 0, rc);
  if (rc != SQLITE_OK) return error_of(db, rc);
  std::string names;
  while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) names += column_text(columns.get(), 0) + ",";
  if (rc != SQLITE_DONE) return error_of(db, rc);
  if (version != schema_version || names != "key,kind,value,") {
    return {SQLITE_CORRUPT, "not a settings database (layout version " + std::to_string(version) + ")"};
  }
  return {};
}

// One row as a value; false for a row no version of the game writes.
bool decode(sqlite3_stmt* row, Value& out) {
  const std::string kind = column_text(row, 1);
  const int type = sqlite3_column_type(row, 2);
  if (kind == "int" && type == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(row, 2);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
  } else if (kind == "float" && type == SQLITE_FLOAT) {
    out = static_cast<float>(sqlite3_column_double(row, 2));
  } else if (kind == "float" && type == SQLITE_NULL) {
    out = std::numeric_limits<float>::quiet_NaN();  // SQLite stores NaN as NULL
  } else if (kind == "text" && type == SQLITE_TEXT) {
    out = column_text(row, 2);
  } else {
    return false;
  }
  return true;
}

// A row of a kind no version of the game writes is left out alone: one odd row must not cost the
// player every other setting.
OpenError load(sqlite3* db, ValueMap& values, std::vector<std::string>& dropped) {
  int rc;
  Statement rows = prepare(db, "SELECT key, kind, value FROM settings", 0, rc);
  if (rc != SQLITE_OK) return error_of(db, rc);
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    Value value;
    if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT || !decode(rows.get(), value)) {
      dropped.push_back(column_text(rows.get(), 0));
      continue;
    }
    values.insert_or_assign(column_text(rows.get(), 0), std::move(value));
  }
  return rc == SQLITE_DONE ? OpenError{} : error_of(db, rc);
}

bool is_damage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Binds a change to the upsert (key, kind, value) or the delete (key); SQLITE_OK or the reason.
int bind_change(sqlite3_stmt* statement, const SettingsFile::Change& change) {
  int rc = bind_text(statement, 1, *change.key);
  if (rc != SQLITE_OK || !change.value) return rc;
  rc = sqlite3_bind_text(statement, 2, value_type_name(type_of(*change.value)), -1, SQLITE_STATIC);
  if (rc != SQLITE_OK) return rc;
  if (const int* i = std::get_if<int>(change.value)) return sqlite3_bind_int(statement, 3, *i);
  if (const float* f = std::get_if<float>(change.value)) return sqlite3_bind_double(statement, 3, *f);
  return bind_text(statement, 3, std::get<std::string>(*change.value));
}

}  // namespace

struct SettingsFile::Statements {
  settings_sql::Statement begin, commit, rollback, clear, upsert, erase;
};

SettingsFile::SettingsFile(std::filesystem::path path, sqlite3* db) : path_(std::move(path)), db_(db) {}

SettingsFile::~SettingsFile() {
  statements_.reset();
  sqlite3_close_v2(db_);
}

SettingsFile::OpenResult SettingsFile::open(const std::filesystem::path& path, ValueMap* values) {
  OpenResult result;
  auto fail = [&](const OpenError& error) {
    result.problem = error.message;
    result.damaged = result.damaged || is_damage(error.code);
    return std::move(result);
  };

  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    result.damaged = true;
    return fail({SQLITE_CANTOPEN, "not a regular file"});
  }

  ConnectionGuard connection;
  const SqliteName name = sqlite_name(path);
  int rc = sqlite3_open_v2(name.name.c_str(), &connection.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           name.vfs);
  if (rc != SQLITE_OK) return fail(error_of(connection.db, rc));
  sqlite3* db = connection.db;
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 1000);
  // SQLite falls back to reading a file it may not write: its settings are still worth reading.
  const bool read_only = sqlite3_db_readonly(db, "main") == 1;

  // Only reads until the file is known to be ours: a file kept aside stays as it was found.
  std::string health;
  if (OpenError e = query_text(db, "PRAGMA quick_check", health); e.code) return fail(e);
  if (health != "ok") return fail({SQLITE_CORRUPT, "failed its integrity check: " + first_problem(health)});
  if (OpenError e = prepare_schema(db); e.code) return fail(e);
  if (values) {
    if (OpenError e = load(db, *values, result.dropped); e.code) return fail(e);
    result.values_read = true;
  }
  if (read_only) return fail({SQLITE_READONLY, "the file cannot be written"});

  // WAL with synchronous=NORMAL: a commit survives the process being killed and costs tens of
  // microseconds; only a power cut can roll back the latest commits.
  std::string mode;
  if (OpenError e = query_text(db, "PRAGMA journal_mode=WAL", mode); e.code) return fail(e);
  if (rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
    return fail(error_of(db, rc));
  }

  auto statements = std::make_unique<Statements>();
  const unsigned keep = SQLITE_PREPARE_PERSISTENT;
  const std::pair<Statement*, const char*> sources[] = {
      {&statements->begin, "BEGIN IMMEDIATE"},
      {&statements->commit, "COMMIT"},
      {&statements->rollback, "ROLLBACK"},
      {&statements->clear, "DELETE FROM settings"},
      {&statements->upsert,
       "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
      {&statements->erase, "DELETE FROM settings WHERE key = ?1"},
  };
  for (const auto& [slot, sql] : sources) {
    *slot = prepare(db, sql, keep, rc);
    if (rc != SQLITE_OK) return fail(error_of(db, rc));
  }

  result.file.reset(new SettingsFile(path, connection.release()));
  result.file->statements_ = std::move(statements);
  file_identity(path, result.file->device_, result.file->inode_);
  return result;
}

bool SettingsFile::commit(bool clear_all, std::span<const Change> changes, std::string& problem) {
  Statements& s = *statements_;
  int rc = run(db_, s.begin.get(), &problem);
  if (rc == SQLITE_DONE && clear_all) rc = run(db_, s.clear.get(), &problem);
  for (const Change& change : changes) {
    if (rc != SQLITE_DONE) break;
    sqlite3_stmt* statement = change.value ? s.upsert.get() : s.erase.get();
    if (const int bound = bind_change(statement, change); bound != SQLITE_OK) {
      problem = sqlite3_errstr(bound);
      sqlite3_clear_bindings(statement);
      rc = bound;
    } else {
      rc = run(db_, statement, &problem);
    }
  }
  if (rc == SQLITE_DONE) rc = run(db_, s.commit.get(), &problem);
  if (rc == SQLITE_DONE) return true;
  if (!sqlite3_get_autocommit(db_)) run(db_, s.rollback.get());
  return false;
}

bool SettingsFile::still_at_path() const {
  unsigned long long device = 0, inode = 0;
  return file_identity(path_, device, inode) && device == device_ && inode == inode_;
}

}  // namespace engine::store
