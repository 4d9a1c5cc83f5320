#pragma once
// Where the game keeps the player's files: the folder given on the command line (--data-dir),
// else $XDG_DATA_HOME/<app>, else ~/.local/share/<app>.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::store {

inline constexpr std::string_view settings_file_name = "settings.db";

// The choice alone, from explicit inputs. A relative or empty XDG_DATA_HOME is ignored, as the
// XDG rules ask; without any home the folder is relative to the working directory.
std::filesystem::path choose_data_folder(const std::optional<std::filesystem::path>& override_dir,
                                         std::string_view app_folder, const char* xdg_data_home,
                                         const char* home);

// Chooses from the environment and creates the folder. Nullopt, with one error line, when it
// cannot be made.
std::optional<std::filesystem::path> prepare_data_folder(
    const std::optional<std::filesystem::path>& override_dir, std::string_view app_folder = "findables");

}  // namespace engine::store
