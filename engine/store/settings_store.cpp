#include "engine/store/settings_store.hpp"

#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <system_error>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/store/settings_file.hpp"

namespace engine::store {
namespace {

namespace fs = std::filesystem;

// SQLite keeps a database's unsaved pages in these companions of the file.
constexpr const char* companion_suffixes[] = {"-wal", "-shm", "-journal"};

fs::path with_suffix(const fs::path& path, std::string_view suffix) {
  fs::path out = path;
  out += suffix;
  return out;
}

// Bitwise for floats, so that writing -0 over 0 (or NaN over NaN) still counts as a change.
bool same_value(const Value& a, const Value& b) {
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

bool path_exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const fs::path& file, StampSource stamp) { open(file, std::move(stamp)); }

SettingsStore::~SettingsStore() = default;

OpenOutcome SettingsStore::open(const fs::path& file, StampSource stamp) {
  file_.reset();
  values_.clear();
  dirty_.clear();
  clear_pending_ = false;
  rewrite_all_ = false;
  path_ = file;
  stamp_ = std::move(stamp);
  return connect(/*load=*/true);
}

OpenOutcome SettingsStore::connect(bool load) {
  const bool existed = path_exists(path_);
  if (!existed) remove_orphaned_companions(path_);
  ValueMap loaded;
  SettingsFile::OpenResult opened = SettingsFile::open(path_, load ? &loaded : nullptr);
  if (opened.file) {
    file_ = std::move(opened.file);
    if (load) values_ = std::move(loaded);
    return existed ? OpenOutcome::Opened : OpenOutcome::Created;
  }
  if (!existed || opened.in_use) {
    log::error(fmt::format("settings: cannot open {} ({}); settings stay in memory", path_.string(),
                           opened.problem));
    return OpenOutcome::MemoryOnly;
  }
  return keep_aside_and_recreate(opened.problem, load);
}

OpenOutcome SettingsStore::keep_aside_and_recreate(const std::string& problem, bool load) {
  const fs::path aside = aside_path();
  std::error_code ec;
  fs::rename(path_, aside, ec);
  if (ec) {
    log::error(
        fmt::format("settings: {} is unusable ({}) and cannot be moved aside ({}); settings stay in memory",
                    path_.string(), problem, ec.message()));
    return OpenOutcome::MemoryOnly;
  }
  for (const char* suffix : companion_suffixes) {
    if (path_exists(with_suffix(path_, suffix)))
      fs::rename(with_suffix(path_, suffix), with_suffix(aside, suffix), ec);
  }
  remove_orphaned_companions(path_);
  SettingsFile::OpenResult fresh = SettingsFile::open(path_, nullptr);
  if (!fresh.file) {
    log::error(
        fmt::format("settings: {} is unusable ({}); kept it as {}, but a new file cannot be made ({}); "
                    "settings stay in memory",
                    path_.string(), problem, aside.filename().string(), fresh.problem));
    return OpenOutcome::MemoryOnly;
  }
  file_ = std::move(fresh.file);
  log::error(fmt::format("settings: {} is unusable ({}); kept it as {} and {}", path_.string(), problem,
                         aside.filename().string(),
                         load ? "started with empty settings" : "wrote the current settings to a new file"));
  return OpenOutcome::Replaced;
}

fs::path SettingsStore::aside_path() const {
  const fs::path base = with_suffix(path_, ".damaged-" + (stamp_ ? stamp_() : std::string("undated")));
  fs::path candidate = base;
  for (int n = 2; path_exists(candidate); ++n) candidate = with_suffix(base, fmt::format("-{}", n));
  return candidate;
}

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
    return;
  } else {
    it->second = std::move(value);
  }
  dirty_.insert(it->first);
}

bool SettingsStore::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::delete_key(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  dirty_.insert(it->first);
  values_.erase(it);
}

void SettingsStore::delete_all() {
  values_.clear();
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
    file_.reset();
  }
  if (!file_) {
    if (connect(/*load=*/false) == OpenOutcome::MemoryOnly) return false;
    rewrite_all_ = true;
  }

  std::vector<SettingsFile::Change> changes;
  if (rewrite_all_) {
    changes.reserve(values_.size());
    for (const auto& [key, value] : values_) changes.push_back({&key, &value});
  } else {
    changes.reserve(dirty_.size());
    for (const std::string& key : dirty_) {
      auto it = values_.find(key);
      changes.push_back({&key, it == values_.end() ? nullptr : &it->second});
    }
  }
  std::string problem;
  if (!file_->commit(rewrite_all_ || clear_pending_, changes, problem)) {
    log::error(
        fmt::format("settings: cannot save to {} ({}); the changes stay pending", path_.string(), problem));
    return false;
  }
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
