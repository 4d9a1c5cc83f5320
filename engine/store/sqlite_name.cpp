#include "engine/store/sqlite_name.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <mutex>

namespace engine::store {
namespace {

constexpr const char* short_names_vfs = "findables-short-names";
constexpr const char* through_folder = "/proc/self/fd/";
// SQLite's own layer allows 512 bytes, its companions add up to 8 ("-journal").
constexpr std::size_t longest_direct_path = 500;

// SQLite's own file layer. Its calls read their state from pAppData, which the copy below keeps,
// so this pointer is the only way back to it.
sqlite3_vfs* system_layer = nullptr;

// The system's layer, except that a name through a folder handle stays as it is: expanding it
// would give back the long path the handle is there to avoid.
int keep_short_name(sqlite3_vfs*, const char* name, int size, char* out) {
  if (std::strncmp(name, through_folder, std::strlen(through_folder)) != 0)
    return system_layer->xFullPathname(system_layer, name, size, out);
  if (static_cast<int>(std::strlen(name)) >= size) return SQLITE_CANTOPEN;
  std::strcpy(out, name);
  return SQLITE_OK;
}

struct ShortNames {
  std::mutex mutex;
  sqlite3_vfs vfs{};
  bool registered = false;
  std::map<std::string, int> folders;  // folder path -> handle, kept for the process's life

  bool register_vfs() {
    if (registered) return true;
    system_layer = sqlite3_vfs_find("unix");
    if (!system_layer) return false;
    vfs = *system_layer;
    vfs.zName = short_names_vfs;
    vfs.xFullPathname = keep_short_name;
    registered = sqlite3_vfs_register(&vfs, /*makeDflt=*/0) == SQLITE_OK;
    return registered;
  }
};

}  // namespace

SqliteName sqlite_name(const std::filesystem::path& file) {
  if (file.native().size() <= longest_direct_path) return {file.string(), nullptr};
  static ShortNames names;
  std::lock_guard lock(names.mutex);
  if (!names.register_vfs()) return {file.string(), nullptr};
  const std::string folder = file.parent_path().string();
  auto it = names.folders.find(folder);
  if (it == names.folders.end()) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return {file.string(), nullptr};
    it = names.folders.emplace(folder, handle).first;
  }
  return {through_folder + std::to_string(it->second) + "/" + file.filename().string(), short_names_vfs};
}

}  // namespace engine::store
