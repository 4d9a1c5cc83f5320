// Outside JSON and text: nesting is capped before parsing, and UTF-8 is checked where text enters.

#include "engine/json/outside.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/json/text.hpp"
#include "engine/json/utf8.hpp"

namespace json = engine::json;

namespace {

// Writes all openers and then all closers. With the object opener the innermost value is missing,
// so that text is not valid JSON, which does not matter to a check that just counts brackets.
std::string nested(const char* open, const char* close, int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST(OutsideJson, NestingIsCountedOutsideStringsAndCappedAtItsLimit) {
  struct Case {
    std::string text;
    bool too_deep;
  };
  const Case cases[] = {
      {nested("[", "]", json::outside_depth_limit), false},
      {nested("[", "]", json::outside_depth_limit + 1), true},
      {nested("{\"a\":", "}", json::outside_depth_limit + 1), true},
      // Brackets inside strings, also after escaped quotes and backslashes, are text.
      {"[\"" + std::string(500, '[') + "\"]", false},
      {R"(["\"[[[[[[", "\\", "[[[[["])", false},
      {R"(["\\"[[[)", false},  // ill-formed, but left to the parser to report
  };
  // The limit is passed as 100 while the texts are built from outside_depth_limit. The first two
  // cases, at the limit and one past it, hold together only if that constant is 100.
  for (const Case& c : cases) EXPECT_EQ(!json::nesting_problem(c.text, 100).empty(), c.too_deep) << c.text;
  // The two backslashes are one escaped backslash, so the next quote closes the string and the
  // three brackets after it count: depth 4 against a limit of 2. Taking that quote as escaped
  // would leave the depth at 1.
  EXPECT_FALSE(json::nesting_problem(R"(["\\"[[[)", 2).empty()) << "the string ended at the second quote";
}

TEST(OutsideJson, ADeepOrMalformedDocumentIsRefusedWithItsReasonAndLeavesTheOutputAlone) {
  // Filled beforehand so that a failed parse that cleared or overwrote the output would show.
  nlohmann::json out = {{"kept", true}};
  std::string error;
  EXPECT_FALSE(json::parse_outside(nested("[", "]", 100000), out, error));
  // The offset counts from zero: bytes 0 to 99 open the 100 permitted levels, and the bracket at
  // byte 100 is one too many.
  EXPECT_NE(error.find("nested deeper than 100 levels at byte 100"), std::string::npos) << error;
  EXPECT_EQ(out, (nlohmann::json{{"kept", true}}));

  EXPECT_FALSE(json::parse_outside("{\"a\": \"\xff\"}", out, error)) << "text that is not UTF-8";
  EXPECT_FALSE(json::parse_outside("{", out, error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(json::parse_outside(nested("[", "]", 30), out, error));
  // This form has no error text to fill; it reports failure by returning a discarded value.
  EXPECT_TRUE(json::parse_outside(nested("[", "]", 100001)).is_discarded());

  struct Record {
    int n = 0;
    static constexpr auto fields() { return std::tuple{json::field("n", &Record::n)}; }
  };
  // The deep array sits in a field that expects an int. It must be refused for its depth before
  // the type of the field matters.
  EXPECT_FALSE(json::from_text<Record>("{\"n\": " + nested("[", "]", 5000) + "}", &error));
  EXPECT_NE(error.find("nested deeper"), std::string::npos) << "records read from text share the cap";
}

TEST(OutsideText, IllFormedUtf8IsFoundAndEachBadByteReplaced) {
  struct Case {
    std::string text, replaced;
  };
  // U+FFFD, the replacement character, as its three UTF-8 bytes.
  const std::string mark = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9 \xF0\x9F\xA7\xB8", "caf\xC3\xA9 \xF0\x9F\xA7\xB8"},  // two- and four-byte forms
      {"\xFF", mark},                                                    // never a UTF-8 byte
      {"a\x80z", "a" + mark + "z"},                                      // stray continuation
      {"\xC3", mark},                                                    // cut short at the end
      {"\xE2\x82x", mark + mark + "x"},                                  // cut short mid-text
      {"\xC0\xAF", mark + mark},                                         // overlong '/'
      {"\xED\xA0\x80", mark + mark + mark},                              // a surrogate
      {"\xF4\x90\x80\x80", mark + mark + mark + mark},                   // past U+10FFFF
  };
  for (const Case& c : cases) {
    // Text counts as valid exactly when replacing changes nothing, so one table serves both
    // functions.
    EXPECT_EQ(json::valid_utf8(c.text), c.text == c.replaced) << c.text;
    EXPECT_EQ(json::replace_invalid_utf8(c.text), c.replaced) << c.text;
    // Repaired text must pass the check itself, or it could not be written out as JSON.
    EXPECT_TRUE(json::valid_utf8(json::replace_invalid_utf8(c.text)));
  }
}

}  // namespace
