/*
 * Keeps typed settings in memory and brings the database file up to date when save is called.
 * Getters read values_ alone; setters and deletes change values_ and mark the keys in dirty_,
 * while clear_pending_ and rewrite_all_ stand for work on the whole table. save turns these marks
 * into one transaction and drops them only when it succeeds, so a failed save can be repeated.
 * Both open and a save without a connection go through connect, which merges what the file holds
 * with what this run has changed.
 */
#include "engine/store/settings_store.hpp"

#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <system_error>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/json/utf8.hpp"
#include "engine/store/settings_file.hpp"

namespace engine::store {
namespace {

namespace fs = std::filesystem;

// SQLite keeps a database's unsaved pages in these companions of the file.
constexpr const char* companion_suffixes[] = {"-wal", "-shm", "-journal"};

// Appends to the file name itself: settings.db becomes settings.db-wal, where the / operator would
// name a child of it.
fs::path with_suffix(const fs::path& path, std::string_view suffix) {
  fs::path out = path;
  out += suffix;
  return out;
}

// Bitwise for floats, so that writing -0 over 0 (or NaN over NaN) still counts as a change.
bool same_value(const Value& a, const Value& b) {
  // Types must match before the float branch, since std::get<float>(b) throws when b holds
  // something else. Int 1 and float 1.0 therefore count as different.
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// Companions left without their database would be replayed into a new file made at the path.
void remove_orphaned_companions(const fs::path& path) {
  std::error_code ec;
  for (const char* suffix : companion_suffixes) fs::remove(with_suffix(path, suffix), ec);
}

// Looks at a link itself instead of its target, so a dangling link still counts as present.
bool path_exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const fs::path& file, StampSource stamp) { open(file, std::move(stamp)); }

// Nothing is saved here; changes still pending are lost unless save was called before.
SettingsStore::~SettingsStore() = default;

OpenOutcome SettingsStore::open(const fs::path& file, StampSource stamp) {
  // Closes the previous connection and forgets its values and pending marks, so unsaved changes do
  // not carry over to the new file.
  file_.reset();
  values_.clear();
  dirty_.clear();
  clear_pending_ = false;
  rewrite_all_ = false;
  trouble_reported_ = false;
  file_values_known_ = false;
  path_ = file;
  stamp_ = std::move(stamp);
  return connect(/*first=*/true);
}

OpenOutcome SettingsStore::connect(bool first) {
  // Must be read before SettingsFile::open, which creates an absent file; afterwards Created and
  // Opened could not be told apart.
  const bool existed = path_exists(path_);
  if (!existed) remove_orphaned_companions(path_);
  ValueMap loaded;
  SettingsFile::OpenResult opened = SettingsFile::open(path_, &loaded);
  for (const std::string& key : first ? opened.dropped : std::vector<std::string>{}) {
    log::error(fmt::format("settings: dropped \"{}\" from {}: a stored value of unknown type",
                           json::replace_invalid_utf8(key), path_.string()));
    dirty_.insert(key);  // deleted from the file at the next save
  }
  // With no file before, the empty map is the full truth about its contents, even if creating it
  // fails. delete_key then need not record keys it does not know.
  if (opened.values_read || !existed) take_in(std::move(loaded), first);
  if (opened.file) {
    file_ = std::move(opened.file);
    // Later connections write every value: what the file holds may be older than this run.
    if (!first) rewrite_all_ = true;
    return existed ? OpenOutcome::Opened : OpenOutcome::Created;
  }
  if (existed && opened.damaged) return keep_aside_and_recreate(opened.problem, first);
  if (!existed) {
    report_trouble(fmt::format("cannot create {} ({}); settings stay in memory, retrying at each save",
                               path_.string(), opened.problem));
  } else {
    report_trouble(fmt::format(
        "cannot open {} ({}); {}, keeping the file and retrying at each save", path_.string(), opened.problem,
        opened.values_read ? fmt::format("playing on with the {} settings read", values_.size())
                           : std::string("settings stay in memory")));
  }
  // file_ stays null here, which is what makes the next save with pending changes call connect
  // again.
  return OpenOutcome::MemoryOnly;
}

// The file's values join the run's: a change made in this run wins over the file's value, and a
// key the file holds and this run never touched is kept, so nothing the player had is lost when
// a file that could not be opened becomes usable.
void SettingsStore::take_in(ValueMap loaded, bool first) {
  file_values_known_ = true;
  if (first) {
    values_ = std::move(loaded);
    return;
  }
  // A pending delete_all covers the file's values too, so taking them in would bring deleted
  // settings back.
  if (clear_pending_) return;
  // If the file holds volume=3 and theme=dark and this run set volume=5, the result is volume=5
  // and theme=dark. A key deleted in this run is dirty but absent from values_, and it stays
  // deleted.
  for (auto& [key, value] : loaded) {
    if (!dirty_.contains(key)) values_.insert_or_assign(key, std::move(value));
  }
}

void SettingsStore::report_trouble(const std::string& what) {
  // One error line per spell of trouble: later failures stay quiet until a successful save or a
  // new open resets the flag.
  if (trouble_reported_) return;
  trouble_reported_ = true;
  log::error("settings: " + what);
}

OpenOutcome SettingsStore::keep_aside_and_recreate(const std::string& problem, bool first) {
  const fs::path aside = aside_path();
  std::error_code ec;
  // The rename comes first, so when it fails the file is still at its path and nothing else has
  // been touched.
  fs::rename(path_, aside, ec);
  if (ec) {
    report_trouble(fmt::format("{} is unusable ({}) and cannot be moved aside ({}); settings stay in memory",
                               path_.string(), problem, ec.message()));
    return OpenOutcome::MemoryOnly;
  }
  // The companions take the new base name as well, because SQLite finds them by the database's
  // name and they may hold pages the kept file lacks.
  for (const char* suffix : companion_suffixes) {
    if (path_exists(with_suffix(path_, suffix)))
      fs::rename(with_suffix(path_, suffix), with_suffix(aside, suffix), ec);
  }
  // Removes whatever could not be moved, before a new database is made at the same path.
  remove_orphaned_companions(path_);
  SettingsFile::OpenResult fresh = SettingsFile::open(path_, nullptr);
  if (!fresh.file) {
    report_trouble(
        fmt::format("{} is unusable ({}); kept it as {}, but a new file cannot be made ({}); "
                    "settings stay in memory",
                    path_.string(), problem, aside.filename().string(), fresh.problem));
    return OpenOutcome::MemoryOnly;
  }
  file_ = std::move(fresh.file);
  file_values_known_ = true;
  // The new file is empty, so on a later connection the dirty keys alone would leave out settings
  // loaded or saved earlier.
  if (!first) rewrite_all_ = true;
  log::error(fmt::format("settings: {} is unusable ({}); kept it as {} and {}", path_.string(), problem,
                         aside.filename().string(),
                         first ? "started with empty settings" : "wrote the current settings to a new file"));
  return OpenOutcome::Replaced;
}

fs::path SettingsStore::aside_path() const {
  const fs::path base = with_suffix(path_, ".damaged-" + (stamp_ ? stamp_() : std::string("undated")));
  fs::path candidate = base;
  // With stamp S the names tried end in .damaged-S, then .damaged-S-2, then .damaged-S-3, so an
  // earlier kept file is not overwritten by the rename.
  for (int n = 2; path_exists(candidate); ++n) candidate = with_suffix(base, fmt::format("-{}", n));
  return candidate;
}

// A key stored with another type gives the fallback, as a missing key does; nothing is converted.
// The other getters follow the same rule.
int SettingsStore::get_int(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
  return value ? *value : fallback;
}

float SettingsStore::get_float(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  const float* value = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
  return value ? *value : fallback;
}

std::string SettingsStore::get_string(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : std::string(fallback);
}

void SettingsStore::set_int(std::string_view key, int value) { set(key, value); }
void SettingsStore::set_float(std::string_view key, float value) { set(key, value); }
void SettingsStore::set_string(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void SettingsStore::set(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), std::move(value)).first;
  } else if (same_value(it->second, value)) {
    // Setting an equal value leaves no mark, so it does not by itself cause a write at the next
    // save.
    return;
  } else {
    it->second = std::move(value);
  }
  dirty_.insert(it->first);
}

bool SettingsStore::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::delete_key(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    // The key is copied into dirty_ before the erase destroys the entry it refers to. Dirty
    // without a value is how save recognises a delete.
    dirty_.insert(it->first);
    values_.erase(it);
  } else if (!file_values_known_) {
    // The file could not be read: it may hold the key, and the delete must reach it.
    dirty_.emplace(key);
  }
}

void SettingsStore::delete_all() {
  values_.clear();
  // Earlier marks are covered by clearing the table. Keys set afterwards become dirty again, and
  // commit applies them after the clear in the same transaction.
  dirty_.clear();
  clear_pending_ = true;
}

bool SettingsStore::has_unsaved_changes() const { return !dirty_.empty() || clear_pending_ || rewrite_all_; }

bool SettingsStore::save() {
  if (!has_unsaved_changes()) return true;
  if (path_.empty()) {  // in-memory store: there is nowhere to keep anything
    dirty_.clear();
    clear_pending_ = false;
    return true;
  }
  if (file_ && !file_->still_at_path()) {
    log::error(fmt::format("settings: {} was removed or replaced while in use; writing every setting anew",
                           path_.string()));
    // Dropping the connection sends the next step through connect, which sets rewrite_all_ when it
    // succeeds.
    file_.reset();
  }
  if (!file_ && connect(/*first=*/false) == OpenOutcome::MemoryOnly) return false;

  // The changes point into values_ and dirty_, so neither may be modified until commit has
  // returned.
  std::vector<SettingsFile::Change> changes;
  changes.reserve(dirty_.size() + (rewrite_all_ ? values_.size() : 0));
  if (rewrite_all_) {
    for (const auto& [key, value] : values_) changes.push_back({&key, &value});
  }
  // With a=1 and b=2 in values_ and b and c dirty, a normal save writes b and deletes c. A full
  // rewrite has already listed a and b, so only the delete of c is added.
  for (const std::string& key : dirty_) {
    auto it = values_.find(key);
    if (it == values_.end()) {
      changes.push_back({&key, nullptr});
    } else if (!rewrite_all_) {
      changes.push_back({&key, &it->second});
    }
  }
  std::string problem;
  // On failure the marks and the connection are kept, so the next save builds the changes again
  // from the values current at that time.
  if (!file_->commit(clear_pending_, changes, problem)) {
    report_trouble(fmt::format("cannot save to {} ({}); the changes stay pending and saving is retried",
                               path_.string(), problem));
    return false;
  }
  // Logged only after reported trouble, to close the earlier error line; ordinary saves are
  // silent.
  if (trouble_reported_) log::info(fmt::format("settings: saved to {} again", path_.string()));
  trouble_reported_ = false;
  dirty_.clear();
  clear_pending_ = false;
  rewrite_all_ = false;
  return true;
}

std::vector<Entry> SettingsStore::entries() const {
  std::vector<Entry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back({key, value});
  return out;
}

SettingsStore& settings() { return Engine::current().service<SettingsStore>(); }

}  // namespace engine::store
