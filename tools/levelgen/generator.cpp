/*
 * Takes a theme file to the finished text of a level. Loading parses and validates the theme;
 * generating lays it out, turns it into text, reads that text back and runs the checks on what was
 * read. The text is returned only when no check finds a problem.
 */
#include "tools/levelgen/generator.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/levelgen/hiding_checks.hpp"
#include "tools/levelgen/layout.hpp"
#include "tools/levelgen/level_checks.hpp"
#include "tools/levelgen/level_document.hpp"
#include "tools/levelgen/level_view.hpp"

namespace levelgen {

Theme load_theme(const std::filesystem::path& file) {
  const std::string source = file.string();
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ThemeError(source + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) throw ThemeError(source + ": is not valid JSON");
  Theme theme = parse_theme(doc, source);
  // Callers build level paths from this name, so a mismatch would write the level under a name
  // other than its theme's.
  if (theme.level != file.stem().string())
    throw ThemeError(source + ": level: '" + theme.level + "' must match the file name");
  return theme;
}

std::string generate_level(const Theme& theme) {
  const auto document = level_document(theme, lay_out(theme));
  const std::string text = document_text(document);
  // Checking the text as read back covers the rounded numbers the file will hold, not the layout's
  // exact ones.
  const LevelView view = read_level(nlohmann::json::parse(text));
  auto problems = check_level(view);
  // Hiding is judged only once the level checks pass, so one error never mixes the two kinds.
  if (problems.empty()) problems = check_hiding(view);
  if (!problems.empty()) {
    std::string all = theme.level + ": the laid-out level fails its checks:";
    for (const auto& p : problems) all += "\n  " + p;
    throw ThemeError(all);
  }
  return text;
}

std::vector<std::filesystem::path> theme_files(const std::filesystem::path& content) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With the error code given, a missing folder yields an empty list instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(content / "themes", ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace levelgen
