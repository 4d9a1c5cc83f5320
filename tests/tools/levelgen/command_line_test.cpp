// The levelgen command: writes levels and names, checks them, and fails with the file and the
// reason on a bad theme.

#include <gtest/gtest.h>

#include <sstream>

#include "content_paths.hpp"
#include "tools/levelgen/cli.hpp"

namespace levelgen {
namespace {

namespace fs = std::filesystem;
using testing::read_file;

// Runs the levelgen command in process against a temporary content folder and checks its exit
// code, the files it writes and its error text. Each test writes themes into the folder, calls
// run() and reads the streams, which hold the output of the latest run only. This theme is the
// valid starting point, one level 40 wide with areas 46 and 20 high, and the tests make their
// changed or broken themes by editing its text.
constexpr const char* cli_theme = R"({
  "level": "Cli_Level", "displayName": "Cli", "picture": "emoji_teddy", "seed": 3,
  "width": 40, "areaHeights": [46, 20], "thresholds": [3, 4],
  "items": [{"name": "teddy", "friendly": "Teddy Bear", "sprite": "emoji_teddy", "counts": [3, 1]}],
  "decor": {"sprites": ["emoji_heart"], "density": 1},
  "backdrop": {"bands": [[1, 1, 1], [0, 0, 0]]}})";

class CommandLine : public ::testing::Test {
 protected:
  // The folder is named after the running test, so tests do not share one, and anything left by an
  // interrupted run is removed first.
  CommandLine() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    content = fs::temp_directory_path() / (std::string("levelgen_") + info->name());
    fs::remove_all(content);
    fs::create_directories(content / "themes");
  }
  ~CommandLine() override { fs::remove_all(content); }

  void write_theme(const std::string& file, const std::string& text) {
    std::ofstream(content / "themes" / file) << text;
  }
  int run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    // The program name and content folder go in front, so a test passes only the options it is
    // about.
    args.insert(args.begin(), {"levelgen", "--content", content.string()});
    // These pointers refer into the strings of args, which must not change from here until the
    // command returns.
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return run_command_line(static_cast<int>(argv.size()), argv.data(), out, err);
  }

  fs::path content;
  std::ostringstream out, err;
};

TEST_F(CommandLine, WritesEveryLevelAndTheNameTableThenFindsThemCurrent) {
  write_theme("Cli_Level.json", cli_theme);
  ASSERT_EQ(run({}), 0) << err.str();
  EXPECT_TRUE(fs::exists(content / "levels" / "Cli_Level.json"));
  EXPECT_EQ(read_file(content / "items" / "friendly_names.json"), "{\n  \"teddy\": \"Teddy Bear\"\n}\n");
  EXPECT_EQ(run({"--check"}), 0) << err.str();
}

TEST_F(CommandLine, CheckFailsWhenAThemeChangedWithoutRegenerating) {
  write_theme("Cli_Level.json", cli_theme);
  ASSERT_EQ(run({}), 0) << err.str();
  std::string edited = cli_theme;
  // 9 is the length of the text "seed": 3 with its quotes, so only the seed changes and the theme
  // stays valid.
  edited.replace(edited.find("\"seed\": 3"), 9, "\"seed\": 4");
  write_theme("Cli_Level.json", edited);
  EXPECT_EQ(run({"--check"}), 1);
  EXPECT_NE(err.str().find("Cli_Level.json: differs from what its theme gives"), std::string::npos)
      << err.str();
}

TEST_F(CommandLine, ABadThemeExitsWithOneNamingTheFileAndTheReason) {
  struct Case {
    const char* file;
    std::string text;
    const char* reason;
  };
  // The text is the unchanged theme; saving it as Other_Name.json is what makes it wrong.
  std::string misnamed = cli_theme;
  std::string no_decor = cli_theme;
  // Cuts from the decor key up to the backdrop key, taking the comma between them too, so the rest
  // is still valid JSON and only the missing field is reported.
  no_decor.erase(no_decor.find("\"decor\""), no_decor.find("\"backdrop\"") - no_decor.find("\"decor\""));
  const std::vector<Case> cases = {
      {"Cli_Level.json", "{\"level\": \"Cli_Level\",", "is not valid JSON"},
      {"Other_Name.json", misnamed, "level: 'Cli_Level' must match the file name"},
      {"Cli_Level.json", no_decor, "decor: is missing"},
  };
  for (const auto& c : cases) {
    // Emptied for each case, or the previous bad theme would still be there to fail the run.
    fs::remove_all(content / "themes");
    fs::create_directories(content / "themes");
    write_theme(c.file, c.text);
    EXPECT_EQ(run({}), 1) << c.reason;
    const std::string expected = "levelgen: " + (content / "themes" / c.file).string() + ": ";
    // Finding the text at position 0 means the message begins with the program name and the full
    // path of the theme.
    EXPECT_EQ(err.str().rfind(expected, 0), 0u) << err.str();
    EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
  }
  EXPECT_EQ(run({"--theme", "Missing"}), 1);
  EXPECT_NE(err.str().find("Missing.json: cannot be read"), std::string::npos) << err.str();
  EXPECT_EQ(run({"--no-such-option"}), 1);
}

TEST_F(CommandLine, DrawsTheNamedLevelsPlanAsAPicture) {
  write_theme("Cli_Level.json", cli_theme);
  const fs::path picture = content / "plan.png";
  ASSERT_EQ(run({"--theme", "Cli_Level", "--picture", picture.string()}), 0) << err.str();
  const std::string png = read_file(picture);
  // A PNG opens with an 8-byte signature and a 25-byte header chunk, 33 bytes in all, so the reads
  // below stay inside the file.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
  // 8 pixels a unit over the level's 40 x 66 and a 2-unit margin on each side.
  const auto be32 = [&](std::size_t at) {
    // Each byte becomes unsigned before it is widened; a signed char above 127 would otherwise
    // fill the higher bits with ones.
    return (std::uint32_t(std::uint8_t(png[at])) << 24) | (std::uint32_t(std::uint8_t(png[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(png[at + 2])) << 8) | std::uint32_t(std::uint8_t(png[at + 3]));
  };
  // The PNG header keeps width at byte 16 and height at byte 20: (40 + 4) * 8 = 352 and (66 + 4) *
  // 8 = 560.
  EXPECT_EQ(be32(16), 352u);
  EXPECT_EQ(be32(20), 560u);
  EXPECT_EQ(run({"--picture", picture.string()}), 1) << "a picture needs exactly one named theme";
}

}  // namespace
}  // namespace levelgen
