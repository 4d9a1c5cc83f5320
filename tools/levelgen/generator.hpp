#pragma once
// From theme files to level files: the steps the command line runs, for tests to run too.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/levelgen/theme.hpp"

namespace levelgen {

// Reads and checks one theme file; a file that cannot be read, is not JSON, is not a sound
// theme, or names another level than its file name throws ThemeError naming the file.
Theme load_theme(const std::filesystem::path& file);

// The level file's bytes. Throws ThemeError when the layout does not fit or the result fails
// the level checks.
std::string generate_level(const Theme& theme);

// The theme files of a content folder, sorted by name.
std::vector<std::filesystem::path> theme_files(const std::filesystem::path& content);

}  // namespace levelgen
