/*
 * Runs the level generator from the command line: each theme is loaded, generated and handed to
 * Output, which either writes the text or compares it with the file on disk. Themes are handled
 * one at a time and the first failure stops the run, so levels already written stay. Errors after
 * parsing reach a single catch that prints them and returns 1.
 */
#include "tools/levelgen/cli.hpp"

#include <CLI/CLI.hpp>
#include <fstream>
#include <sstream>

#include "tools/levelgen/debug_picture.hpp"
#include "tools/levelgen/generator.hpp"
#include "tools/levelgen/hiding_checks.hpp"
#include "tools/levelgen/level_document.hpp"
#include "tools/levelgen/level_view.hpp"

namespace levelgen {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so in check mode a missing level counts
// as different and not as a separate error.
std::string read_all(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Makes the parent folders first, because opening an output stream does not create them.
void write_all(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw ThemeError(file.string() + ": cannot be written");
}

// Where the made files go: onto disk, or compared with what is there.
class Output {
 public:
  Output(bool check, std::ostream& out) : check_(check), out_(out) {}

  // Writes, or in check mode compares, one output file.
  void deliver(const fs::path& file, const std::string& bytes) {
    if (!check_) {
      write_all(file, bytes);
      out_ << "wrote " << file.string() << "\n";
    } else if (read_all(file) != bytes) {
      // Throwing here means a check stops at the first file that differs.
      throw ThemeError(file.string() + ": differs from what its theme gives; run levelgen to regenerate it");
    }
  }

 private:
  bool check_;
  std::ostream& out_;
};

}  // namespace

int run_command_line(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Makes the level files from their themes."};
  std::string content = "content", picture;
  std::vector<std::string> names;
  bool check = false, report = false;
  app.add_option("--content", content, "the content folder");
  app.add_option("--theme", names, "a theme to make (all when none is named)");
  app.add_flag("--check", check, "compare with the files on disk instead of writing them");
  app.add_option("--picture", picture, "draw the named level's plan into this PNG file");
  app.add_flag("--report", report, "print how well each level's items hide");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    std::ostringstream cli_out, cli_err;
    // CLI11 also reports a request for help as a parse error, with exit code 0. Other codes are
    // reduced to 1 to keep the two results this function promises.
    const int code = app.exit(e, cli_out, cli_err);
    out << cli_out.str();
    err << cli_err.str();
    return code == 0 ? 0 : 1;
  }
  try {
    // There is one picture path, so a second theme would overwrite the first one's plan.
    if (!picture.empty() && names.size() != 1) throw ThemeError("--picture: name exactly one --theme");
    Output output(check, out);
    std::vector<fs::path> files;
    if (names.empty()) {
      files = theme_files(content);
      if (files.empty()) throw ThemeError((fs::path(content) / "themes").string() + ": holds no themes");
    }
    for (const auto& n : names) files.push_back(fs::path(content) / "themes" / (n + ".json"));

    std::vector<Theme> themes;
    for (const auto& file : files) {
      themes.push_back(load_theme(file));
      const std::string level = generate_level(themes.back());
      output.deliver(fs::path(content) / "levels" / (themes.back().level + ".json"), level);
      // The picture and the report are made from the generated text, not from the file on disk, so
      // they work the same with --check.
      if (!picture.empty()) save_debug_picture(read_level(nlohmann::json::parse(level)), picture);
      if (report) out << hiding_report(themes.back().level, read_level(nlohmann::json::parse(level)));
    }
    // The names file is built from the full list of themes, so a run for named themes leaves it
    // untouched.
    if (names.empty())
      output.deliver(fs::path(content) / "items" / "friendly_names.json",
                     document_text(friendly_names(themes)));
    return 0;
  } catch (const std::exception& e) {  // a bad theme, or a file the system would not write
    err << "levelgen: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace levelgen
