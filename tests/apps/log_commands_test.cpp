// `findables events` and `findables report` on a data folder's event log.

#include "apps/log_commands.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "sdk/analytics/event_log.hpp"

namespace {

// Writes a real event log into a folder of its own, then runs the commands in this process with
// both output streams captured.
class LogCommandsTest : public ::testing::Test {
 protected:
  LogCommandsTest() {
    folder = std::filesystem::temp_directory_path() /
             ("findables-logcmd-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~LogCommandsTest() override { std::filesystem::remove_all(folder); }

  // Runs the command line `args` (after the program name); the exit code.
  int run(std::vector<std::string> args) {
    // A new parser and command set for each run, so options from an earlier call do not linger.
    CLI::App cli;
    findables::LogCommands commands;
    findables::add_log_commands(cli, commands);
    // CLI11 takes a vector of arguments in reverse order, last one first.
    std::reverse(args.begin(), args.end());
    // Drops the text of the previous run, so checks see the latest command only.
    out.str("");
    err.str("");
    cli.parse(args);
    // -1 stands for a command line that named no log command, which keeps it apart from the real
    // exit codes.
    return findables::run_log_command(commands, out, err).value_or(-1);
  }
  std::vector<std::string> lines() const {
    std::vector<std::string> result;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
  }

  std::filesystem::path folder;
  std::ostringstream out, err;
};

// The text mixes quotes, a line break, a terminal escape, a tab, a backslash, a byte that is
// invalid in UTF-8 and 5000 more characters. It is used both as event name and as parameter value.
TEST_F(LogCommandsTest, HostileTextIsPrintedWholeButSafely) {
  const std::string hostile = "a \"quoted\" = b\n\x1b[31mred\t\\ \xff end " + std::string(5000, 'x');
  {
    // The inner scope destroys the log before the command opens the same file.
    sdk::EventLog log(folder / sdk::EventLog::file_name);
    log.record("firebase", hostile, {{"k", hostile}, {"n", 7LL}, {"", ""}});
  }
  ASSERT_EQ(run({"events", "--data-dir", folder.string()}), 0) << err.str();
  const auto table = lines();
  ASSERT_EQ(table.size(), 2u) << "heading and one line: no raw line break gets through";
  EXPECT_EQ(table[1].find('\x1b'), std::string::npos);
  // A raw string, so the backslashes are expected in the output as printed characters.
  EXPECT_NE(table[1].find(R"("a \"quoted\" = b\n\x1b[31mred\t\\ \xff end )"), std::string::npos) << table[1];
  EXPECT_NE(table[1].find(std::string(5000, 'x')), std::string::npos) << "long text is not cut";
  // A simple key is printed bare, while an empty key or value shows as a pair of quotes.
  EXPECT_NE(table[1].find(R"( n:int=7 "":text="")"), std::string::npos);

  ASSERT_EQ(run({"events", "--data-dir", folder.string(), "--json"}), 0);
  // JSON output has no heading, so one event gives one line.
  ASSERT_EQ(lines().size(), 1u);
  const auto line = nlohmann::json::parse(lines()[0]);
  // JSON cannot carry a byte that is not UTF-8: it stands as the replacement character.
  std::string readable = hostile;
  readable.replace(readable.find('\xff'), 1, "\xEF\xBF\xBD");
  EXPECT_EQ(line["params"][0]["value"], readable) << "whole and exact otherwise";
  EXPECT_EQ(line["name"], readable);
  EXPECT_EQ(line["params"][1]["type"], "int");
  EXPECT_EQ(line["service"], "firebase");
}

TEST_F(LogCommandsTest, FiltersNarrowTheListing) {
  {
    sdk::EventLog log(folder / sdk::EventLog::file_name);
    // Ten records in turn, five for each service, numbered from 1. The last three are therefore 8,
    // 9 and 10, and the first line listed has seq 8.
    for (int i = 0; i < 5; ++i) {
      log.record("firebase", "LevelStart", {{"LevelNo", static_cast<long long>(i)}});
      log.record("bytebrew", "LevelStart", {{"LevelNo", std::to_string(i)}});
    }
  }
  EXPECT_EQ(run({"events", "--data-dir", folder.string(), "--service", "bytebrew", "--json"}), 0);
  EXPECT_EQ(lines().size(), 5u);
  EXPECT_EQ(run({"events", "--data-dir", folder.string(), "--last", "3", "--json"}), 0);
  ASSERT_EQ(lines().size(), 3u);
  EXPECT_EQ(nlohmann::json::parse(lines()[0])["seq"], 8);
  EXPECT_EQ(run({"events", "--data-dir", folder.string(), "--name", "Nothing", "--json"}), 0);
  EXPECT_TRUE(lines().empty());
  // A malformed option value exits with 2, unlike the 1 for a folder without a log.
  EXPECT_EQ(run({"events", "--data-dir", folder.string(), "--from", "yesterday"}), 2);
  EXPECT_NE(err.str().find("--from wants a UTC time"), std::string::npos);
}

TEST_F(LogCommandsTest, AFolderWithoutALogSaysSoAndFails) {
  for (const char* command : {"events", "report"}) {
    EXPECT_EQ(run({command, "--data-dir", folder.string()}), 1) << command;
    EXPECT_NE(err.str().find("no event log in"), std::string::npos) << err.str();
    EXPECT_TRUE(out.str().empty());
  }
  EXPECT_EQ(run({}), -1) << "without a command the game runs";
}

TEST_F(LogCommandsTest, TheReportCountsOneServicePerLevel) {
  {
    sdk::EventLog log(folder / sdk::EventLog::file_name);
    auto level = [](const char* n) { return sdk::EventParams{{"LevelNo", n}, {"LevelType", "Classic"}}; };
    log.record("bytebrew", "LevelStart", level("1"));
    // The same start as sent to a second service. Counting both services would make three starts,
    // where the row expects 2.
    log.record("firebase", "LevelStart", {{"LevelNo", 1LL}, {"LevelType", "Classic"}});
    log.record("bytebrew", "LevelFailed", {{"LevelNo", "1"}, {"LevelType", "Classic"}, {"FailReason", "OutOfTime"}});
    log.record("bytebrew", "PowerUpUsed", level("1"));
    log.record("bytebrew", "AdPaid", level("1"));
    log.record("bytebrew", "LevelStart", level("1"));
    log.record("bytebrew", "LevelComplete", {{"LevelNo", "1"}, {"LevelType", "Classic"}, {"TimeTaken", "42.25"}});
  }
  ASSERT_EQ(run({"report", "--data-dir", folder.string()}), 0) << err.str();
  const auto table = lines();
  ASSERT_EQ(table.size(), 2u);
  std::istringstream row(table[1]);
  std::vector<std::string> cells;
  // Splitting on blanks keeps the check free of column widths; it works because no cell is empty
  // or holds a space.
  for (std::string cell; row >> cell;) cells.push_back(cell);
  // 42.25 lies exactly halfway between two one-decimal values and is expected as 42.2, not 42.3.
  EXPECT_EQ(cells, (std::vector<std::string>{"Classic", "1", "2", "1", "0", "1", "OutOfTime", "1", "42.2", "1", "1"}));
}

}  // namespace
