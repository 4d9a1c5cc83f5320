// Scenario scripts are outside input: whatever a line holds, the driver answers with a parse
// error or a failed check, and never crashes.

#include <gtest/gtest.h>

#include <string>

#include "backends/headless/scenario_parser.hpp"
#include "fake_host.hpp"

namespace {

TEST(ScenarioGarbageTest, MalformedLinesAreRefusedWithAReason) {
  // Strings that know their length, because one line holds a zero character: "wait\0 1" is passed
  // with its 7 characters, and without the count it would end after "wait". The last entry shows
  // that even a comment is refused when its text is not UTF-8.
  const std::string lines[] = {
      "\"",
      "\"\"",
      "expect",
      "expect \"\"",
      "until 5",
      "until \"\" 5",
      "dump",
      "dump tree a b",
      "clock",
      "clock +",
      "clock set",
      "clock +-5s",
      "clock set 2026-13-01T00:00:00",
      "wait -1",
      "wait nan",
      "wait inf",
      "frames 1.5",
      "tap 1",
      "pinch 0 1",
      "pinch -2 1",
      "battery -1 charging",
      "ads max",
      "ads max fill maybe",
      "ads max fail-show",
      "ads max latency -1",
      "ads max latency soon",
      "ads max revenue 0.01",
      "ads max revenue rewarded nan",
      "ads max revenue rewarded -0.5",
      "ad skip",
      "expect fill */A nan",
      "expect event E novalue",
      std::string("wait\0 1", 7),
      std::string(100000, 'x'),
      "key \xF0\x9F\x90\xBB",
      // Text that is not UTF-8 would reach the device's document and the store.
      "remote firebase AdsConfig \"\xC3\x28\"",
      "set-pref Name \xFF text",
      "# a comment \xE2\x82",
  };
  for (const auto& line : lines) {
    // Only the parser is called, so no host is needed; the 1 is the line number it is given.
    const automation::ParseResult r = automation::parse_line(line, 1);
    // The message shows at most 80 characters, or the line of 100000 would flood the output.
    EXPECT_FALSE(r.command.has_value()) << line.substr(0, 80);
    EXPECT_FALSE(r.error.empty()) << line.substr(0, 80);
  }
}

TEST(ScenarioGarbageTest, CommandsOnEmptyOrOddNamesFailWithoutCrashing) {
  // These lines all parse, so the fault can only show while they run. Some may even succeed: an
  // empty key is stored and deleted like any other.
  const char* const scripts[] = {
      "tap-item \"\"\n",
      "press \"\"\n",
      "press */\n",
      "press *\n",
      "expect text \"\" \"\"\n",
      "expect children */ 0\n",
      "expect active // true\n",
      "dump tree \"\"\n",
      "set-pref \"\" 1\nexpect pref \"\" 1\ndelete-pref \"\"\nexpect pref \"\" absent\n",
      "expect event \"\" =\n",
      "look-at 1e9 -1e9\ntap-item Teddy\n",
      "drag 0 0 1e9 1e9 0\npinch 1e6 0\npinch 0.000001 0\nwheel -1e9\n",
  };
  for (const char* script : scripts) {
    const headless_test::Outcome r = headless_test::run(script);
    // Code 2 is not accepted, as it would mean that the script never ran.
    EXPECT_TRUE(r.code == 0 || r.code == 1) << script << "\n" << r.out;
    // The line of totals comes last, so finding it shows that the run reached its end.
    EXPECT_NE(r.out.find(" passed, "), std::string::npos) << script << "\n" << r.out;
  }
}

}  // namespace
