/*
 * Pins the exact output of two formatters: one escapes and quotes a word for a table line, the
 * other prints epoch seconds as UTC.
 */
#include "sdk/analytics/event_text.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(EventText, AWordOfATableLineIsEscapedAndQuotedOnlyWhereItMustBe) {
  struct Case {
    std::string text, printed;
  };
  // Spaces, equals signs, quotes and emptiness force quoting; escapes alone do not. Valid UTF-8
  // passes through, but the control character U+009B and invalid bytes are escaped.
  const Case cases[] = {
      {"LevelStart", "LevelStart"},
      {"", R"("")"},
      {"two words", R"("two words")"},
      {"a=b", R"("a=b")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {"back\\slash", R"(back\\slash)"},
      {"line\nbreak\ttab\r", R"(line\nbreak\ttab\r)"},
      {"\x1b[2J", R"(\x1b[2J)"},
      {"caf\xc3\xa9 \xe2\x9c\x93", "\"caf\xc3\xa9 \xe2\x9c\x93\""},
      {"\xc2\x9b" "31m", R"(\u009b31m)"},
      {"\xff\xc3", R"(\xff\xc3)"},
      {"\xed\xa0\x80", R"(\xed\xa0\x80)"},
      {std::string("nul\0byte", 8), R"(nul\x00byte)"},
  };
  for (const Case& c : cases) EXPECT_EQ(sdk::table_word(c.text), c.printed) << c.printed;
}

TEST(EventText, TimesOutsideTheCalendarPrintAsADash) {
  EXPECT_EQ(sdk::utc_text(0), "1970-01-01T00:00:00Z");
  EXPECT_EQ(sdk::utc_text(1767603600), "2026-01-05T09:00:00Z");
  for (double odd : {-1.0, 1e300, std::nan("")}) EXPECT_EQ(sdk::utc_text(odd), "-") << odd;
}

}  // namespace
