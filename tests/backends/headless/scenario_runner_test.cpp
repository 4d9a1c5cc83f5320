/*
 * Runs short scripts against the fake host and pins down how a run proceeds and what it reports. A
 * script is parsed as a whole first, and a bad line ends it with code 2. Otherwise its commands
 * run in order, each check prints its result with its line number, and the last line holds the
 * totals. The code is then 0 if no check failed and 1 if one did.
 */
#include <gtest/gtest.h>

#include "fake_host.hpp"

using headless_test::Outcome;
using headless_test::run;

namespace {

TEST(ScenarioRunnerTest, ParseErrorStopsBeforeAnythingRunsAndNamesTheLine) {
  const struct {
    const char* script;
    const char* line;
  } cases[] = {
      {"wait 1\nfly away\n", "line 2"},
      {"expect active Main/Root maybe\n", "line 1"},
      {"# comment\n\ntap 10\n", "line 3"},
      {"key Banana\n", "line 1"},
      {"clock +5x\n", "line 1"},
      {"expect text \"unterminated\n", "line 1"},
      {"until expect log x 5\n", "line 1"},
      {"set-pref Coins ten\n", "line 1"},
      {"clock set 2026-02-30T10:00:00\n", "line 1"},
      {"battery 150 charging\n", "line 1"},
      // Numbers too large for what they turn into.
      {"set-pref Coins 3000000000\n", "line 1"},
      {"set-pref Speed 1e300 float\n", "line 1"},
      {"frames 1e12\n", "line 1"},
      {"wait 1e300\n", "line 1"},
      {"tap 1e30 5\n", "line 1"},
      {"tap-item Teddy 1e12\n", "line 1"},
      {"find-item Gem 0\n", "line 1"},
      {"clock +999999999999999d\n", "line 1"},
      {"until active Main/Root true 1e300\n", "line 1"},
  };
  for (const auto& c : cases) {
    const Outcome r = run(c.script);
    EXPECT_EQ(r.code, 2) << c.script;
    EXPECT_NE(r.out.find(std::string("parse error ") + c.line), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("ok line"), std::string::npos) << "nothing ran: " << r.out;
  }
}

TEST(ScenarioRunnerTest, ChecksPassFailAndCountInTheLastLine) {
  // Main/Root has two children, Hidden and Panel, but the expected count is 1: the inactive one is
  // left out.
  const Outcome r =
      run("expect active Main/Root true\n"
          "expect active Main/Root/Hidden false\n"
          "expect active */Panel true\n"
          "expect children Main/Root 1\n"
          "expect active Main/Nowhere true\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("ok line 1\nok line 2\nok line 3\nok line 4\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("FAIL line 5: no object at Main/Nowhere"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("4 passed, 1 failed\n"), std::string::npos) << r.out;
}

TEST(ScenarioRunnerTest, LogChecksLookOnlySinceTheLastMark) {
  const Outcome r =
      run("expect log \"scene built\"\n"
          "mark\n"
          "expect no-log \"scene built\"\n"
          "restart\n"
          "expect log \"scene built\"\n");
  EXPECT_EQ(r.code, 0) << r.out;
}

TEST(ScenarioRunnerTest, InteractiveModeEndsEveryCommandWithDone) {
  const Outcome r = run("frames 2\n\nexpect active Main/Root true\n", true);
  EXPECT_EQ(r.out, "done 1\ndone 2\nok line 3\ndone 3\n1 passed, 0 failed\n");
}

TEST(ScenarioRunnerTest, UntilTimesOutWithWhatItFound) {
  const Outcome r = run("until active Main/Root/Hidden true 0.5\n");
  EXPECT_EQ(r.code, 1);
  // The text after the time is the same that a plain expect would give for its last reading.
  EXPECT_NE(
      r.out.find("FAIL line 1: timed out after 0.5 s: expected active Main/Root/Hidden true, found false"),
      std::string::npos)
      << r.out;
}

TEST(ScenarioRunnerTest, UntilWithoutTimeReadsTheCheckOnce) {
  // With no time at all a check that already holds must pass, so it has to be read before the time
  // is looked at.
  EXPECT_EQ(run("until active Main/Root true 0\n").code, 0);
  const Outcome r = run("until active Main/Root false 0\n");
  EXPECT_NE(r.out.find("FAIL line 1: timed out after 0 s: expected active Main/Root false, found true"),
            std::string::npos)
      << r.out;
}

TEST(ScenarioRunnerTest, ChecksWithoutTheirModuleFailClearly) {
  const Outcome r = run("expect state GamePlay\n");
  // The script is well formed, so a missing module is a failed check with code 1 and not a parse
  // error.
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("game state is not available"), std::string::npos) << r.out;
}

TEST(ScenarioRunnerTest, DumpTreePrintsOneJsonObjectPerLine) {
  const Outcome r = run("dump tree Main/Root\n");
  EXPECT_NE(r.out.find(R"({"active":true,"components":[],"path":"Main/Root")"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(R"("path":"Main/Root/Hidden","position":[0.0,0.0,0.0],"self":false)"),
            std::string::npos)
      << r.out;
}

}  // namespace
