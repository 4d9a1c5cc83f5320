/*
 * Picks the data folder from an override or environment values, then creates it; the choice itself
 * touches neither the environment nor the disk, so equal inputs give equal answers.
 */
#include "engine/store/data_folder.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/log.hpp"

namespace engine::store {

namespace fs = std::filesystem;

fs::path choose_data_folder(const std::optional<fs::path>& override_dir, std::string_view app_folder,
                            const char* xdg_data_home, const char* home) {
  // The override is used as it stands, without app_folder appended.
  if (override_dir && !override_dir->empty()) return *override_dir;
  if (xdg_data_home && fs::path(xdg_data_home).is_absolute()) return fs::path(xdg_data_home) / app_folder;
  const fs::path base = home && *home ? fs::path(home) : fs::path();
  return base / ".local" / "share" / app_folder;
}

std::optional<fs::path> prepare_data_folder(const std::optional<fs::path>& override_dir,
                                            std::string_view app_folder) {
  const fs::path folder =
      choose_data_folder(override_dir, app_folder, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  std::error_code ec;
  fs::create_directories(folder, ec);
  // create_directories returns false without an error when the folder already exists, so the error
  // code and a directory test decide, not its return value.
  if (ec || !fs::is_directory(folder, ec)) {
    log::error(fmt::format("data folder {} cannot be made ({})", folder.string(),
                           ec ? ec.message() : "a file is in the way"));
    return std::nullopt;
  }
  return folder;
}

}  // namespace engine::store
