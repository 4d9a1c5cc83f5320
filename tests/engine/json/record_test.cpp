// Plain records to and from JSON text, as the game stores and receives them.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/text.hpp"

namespace json = engine::json;

namespace {

// A stored countdown: one field, written with the game's exact key.
struct Countdown {
  std::string _DateTimeLimit;
  // Pairs each JSON key with a pointer to its member. The writer follows the order of this tuple,
  // and a member left out of it is neither written nor read.
  static constexpr auto fields() {
    return std::tuple{json::field("_DateTimeLimit", &Countdown::_DateTimeLimit)};
  }
};

enum class Network { None = 0, Max = 1, Mob = 2 };

struct Slot {
  bool Enabled = false;
  Network network = Network::None;
  int StartFromSession = 0;
  // The key "Network" and the member network are spelled differently; the string passed to field()
  // decides what appears in the text.
  static constexpr auto fields() {
    return std::tuple{json::field("Enabled", &Slot::Enabled), json::field("Network", &Slot::network),
                      json::field("StartFromSession", &Slot::StartFromSession)};
  }
  // The defaulted comparison picks up new members by itself, while fields() has to be extended by
  // hand. A member added without it would fail the round trip as soon as it holds something other
  // than its default.
  bool operator==(const Slot&) const = default;
};

// Every kind of field a record can have, each with a default that is not the type's zero.
struct Settings {
  // Thanks to these defaults, a reader that zeroed a field instead of leaving it alone would
  // produce a record that differs from Settings{}.
  std::string name = "none";
  bool logs = true;
  int timer = 30;
  unsigned char level = 7;
  std::int64_t micros = -1;
  float share = 0.5f;
  double revenue = 2.5;
  std::vector<int> order = {9};
  std::vector<std::string> tags = {};
  Slot inter = {true, Network::Max, 3};
  std::vector<Slot> slots = {};
  static constexpr auto fields() {
    return std::tuple{json::field("name", &Settings::name),       json::field("logs", &Settings::logs),
                      json::field("timer", &Settings::timer),     json::field("level", &Settings::level),
                      json::field("micros", &Settings::micros),   json::field("share", &Settings::share),
                      json::field("revenue", &Settings::revenue), json::field("order", &Settings::order),
                      json::field("tags", &Settings::tags),       json::field("inter", &Settings::inter),
                      json::field("slots", &Settings::slots)};
  }
  bool operator==(const Settings&) const = default;
};

}  // namespace

TEST(JsonRecordTest, WritesCompactTextInDeclaredOrder) {
  EXPECT_EQ(json::to_text(Countdown{"638412345678901234"}), R"({"_DateTimeLimit":"638412345678901234"})");

  Settings s;
  s.tags = {"a", "b"};
  s.slots = {Slot{false, Network::Mob, 0}};
  // Enums are written as their numbers: Network::Max in inter appears as 1 and Network::Mob in the
  // slot as 2.
  EXPECT_EQ(json::to_text(s),
            R"({"name":"none","logs":true,"timer":30,"level":7,"micros":-1,"share":0.5,"revenue":2.5,)"
            R"("order":[9],"tags":["a","b"],"inter":{"Enabled":true,"Network":1,"StartFromSession":3},)"
            R"("slots":[{"Enabled":false,"Network":2,"StartFromSession":0}]})");
}

TEST(JsonRecordTest, WrittenTextReadsBackToTheSameRecord) {
  // Chosen to strain the round trip: characters that need escaping, the ends of the integer
  // ranges, a double that needs all its digits, and empty containers.
  Settings s;
  s.name = "quote \" backslash \\ tab \t newline \n é";
  s.logs = false;
  s.timer = std::numeric_limits<int>::min();
  s.level = 255;
  s.micros = std::numeric_limits<std::int64_t>::max();
  s.share = 0.1f;
  s.revenue = 0.035131999931763858;
  // The default is {9}, so reading back an empty array must replace the old elements and not
  // append to them or skip the field.
  s.order = {};
  s.tags = {"", "x"};
  s.inter = {false, Network::Mob, -4};
  s.slots = {Slot{}, Slot{true, Network::Max, 12}};
  const std::string text = json::to_text(s);
  EXPECT_EQ(json::from_text<Settings>(text), s) << text;

  // Bit-packed vectors hand out proxies rather than bools.
  const std::vector<bool> flags = {true, false, true};
  EXPECT_EQ(json::to_text(flags), "[true,false,true]");
  // Reading has the same difficulty as writing: an element of this vector cannot be bound to a
  // bool&, so it has to be assigned by value.
  EXPECT_EQ(json::from_text<std::vector<bool>>("[true,false,true]"), flags);
}

TEST(JsonRecordTest, FloatsAreWrittenInTheirShortestForm) {
  struct Case {
    float value;
    const char* text;
  };
  // Widened to double first, 0.1f would print as 0.10000000149011612. The whole number keeps its
  // ".0", which marks it as a floating-point value.
  const Case cases[] = {
      {0.1f, "0.1"}, {0.035132f, "0.035132"}, {1.f, "1.0"}, {-2.75f, "-2.75"}, {1e-7f, "1e-07"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(json::to_text(c.value), c.text);
    // The short form must still identify the float exactly, so this compares without a tolerance.
    EXPECT_EQ(json::from_text<float>(json::to_text(c.value)), c.value);
  }
}

TEST(JsonRecordTest, UnknownKeysAreIgnoredAndAbsentOnesKeepTheirDefaults) {
  const auto s =
      json::from_text<Settings>(R"({"timer": 45, "extra": {"deep": [1, 2]}, "inter": {"Network": 2}})");
  ASSERT_TRUE(s);
  Settings expected;
  expected.timer = 45;
  // Enabled stays true and StartFromSession stays 3, as Settings sets them for inter. Building a
  // new Slot for the nested object would have lost both.
  expected.inter.network = Network::Mob;  // the rest of the nested record keeps its defaults too
  EXPECT_EQ(*s, expected);
  // An empty object is a successful read that yields the defaults, not an empty optional.
  EXPECT_EQ(json::from_text<Settings>("{}"), Settings{});
}

TEST(JsonRecordTest, ValuesThatDoNotFitTheirFieldKeepTheDefault) {
  const char* cases[] = {
      R"({"timer": "45"})",        // text for a number
      R"({"timer": 2.5})",         // a fraction for a whole number
      R"({"timer": 3000000000})",  // out of range
      R"({"level": -1})",          // negative for unsigned
      R"({"level": 256})",
      R"({"logs": 0})",       // a number is not a bool
      R"({"share": 1e300})",  // beyond a float
      R"({"name": null})",
      R"({"order": {"0": 1}})",      // an object for an array
      R"({"inter": [true, 1, 3]})",  // an array for a record
      R"({"micros": 1e30})",
      R"({"micros": 9223372036854775808.0})",  // just past the top
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // A value that does not fit is no error for the document: the read succeeds and that field
    // alone is passed over.
    EXPECT_EQ(json::from_text<Settings>(text), Settings{});
  }
  // Whole numbers written with a decimal point still count.
  EXPECT_EQ(json::from_text<Settings>(R"({"timer": 45.0})")->timer, 45);
  // -2^63 is the lowest int64 and a double holds it exactly, so it is accepted. +2^63, the last
  // case above, is one more than the highest int64.
  EXPECT_EQ(json::from_text<Settings>(R"({"micros": -9223372036854775808.0})")->micros,
            std::numeric_limits<std::int64_t>::min());
}

TEST(JsonRecordTest, ArrayElementsOfTheWrongTypeBecomeDefaultsInPlace) {
  const auto s =
      json::from_text<Settings>(R"({"order": [4, "x", 6, null], "slots": [{"Enabled": true}, 5]})");
  ASSERT_TRUE(s);
  // Wrong elements turn into 0 and are not dropped, so 6 keeps index 2. The field's default {9} is
  // gone, because the array itself had the right type.
  EXPECT_EQ(s->order, (std::vector<int>{4, 0, 6, 0}));
  ASSERT_EQ(s->slots.size(), 2u);
  EXPECT_TRUE(s->slots[0].Enabled);
  EXPECT_EQ(s->slots[1], Slot{});
}

TEST(JsonRecordTest, MalformedTextGivesAnErrorAndLeavesTheRecordAlone) {
  // The last entry is joined from three literals because a raw string does not process \x escapes.
  // Its bytes C3 28 are a lead byte without a valid continuation.
  const char* bad[] = {"",
                       "   ",
                       "{",
                       R"({"timer": 4,})",
                       R"({"timer" 4})",
                       "{'timer': 4}",
                       R"({"a":"\x"})",
                       "nul",
                       "{} trailing",
                       "\xff\xfe",
                       R"({"name":")"
                       "\xc3\x28"
                       R"("})"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    Settings s;
    // A marker that differs from both the default 30 and the 4 in some of the texts. In {"timer":
    // 4,} the value comes before the error, so 99 shows that no field is filled until the whole
    // text has parsed.
    s.timer = 99;
    std::string error;
    EXPECT_FALSE(json::from_text(text, s, &error));
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    EXPECT_EQ(s.timer, 99);
    // The form that returns an optional reports the same failure as an empty one and works without
    // an error string.
    EXPECT_FALSE(json::from_text<Settings>(text));
  }
}

TEST(JsonRecordTest, ADocumentOfTheWrongKindIsAnError) {
  // These are all valid JSON, so the parser accepts them. The refusal comes from the record, which
  // needs an object at the top, and has a message of its own.
  for (const char* text : {"[1, 2]", "42", R"("text")", "null", "true"}) {
    SCOPED_TRACE(text);
    std::string error;
    Settings s;
    s.name = "kept";
    EXPECT_FALSE(json::from_text(text, s, &error));
    EXPECT_NE(error.find("unexpected document type"), std::string::npos) << error;
    EXPECT_EQ(s.name, "kept");
  }
}

TEST(JsonRecordTest, NestedRecordsReadAsAStoredDocumentWould) {
  struct Thresholds {
    float AdLTV_OneDay_Top10Percent = 0;
    float AdLTV_OneDay_Top50Percent = 0;
    static constexpr auto fields() {
      return std::tuple{json::field("AdLTV_OneDay_Top10Percent", &Thresholds::AdLTV_OneDay_Top10Percent),
                        json::field("AdLTV_OneDay_Top50Percent", &Thresholds::AdLTV_OneDay_Top50Percent)};
    }
  };
  struct Document {
    // A record inside a record is read through its own fields(), so the two levels need no extra
    // code.
    Thresholds ltvjson;
    static constexpr auto fields() { return std::tuple{json::field("ltvjson", &Document::ltvjson)}; }
  };
  const auto d = json::from_text<Document>(
      R"({"ltvjson":{"AdLTV_OneDay_Top10Percent":0.035131999931763858,"AdLTV_OneDay_Top50Percent":0.0024639999028295279}})");
  ASSERT_TRUE(d);
  // The text has more digits than a float can hold. The expected value narrows the same decimal
  // from double to float, which allows an exact comparison.
  EXPECT_EQ(d->ltvjson.AdLTV_OneDay_Top10Percent, static_cast<float>(0.035131999931763858));
  EXPECT_EQ(d->ltvjson.AdLTV_OneDay_Top50Percent, static_cast<float>(0.0024639999028295279));
}

TEST(JsonRecordTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  // The byte FF cannot occur in JSON text, so the writer puts U+FFFD in its place instead of
  // failing.
  const std::string text = json::to_text(Countdown{"ab\xff"});
  EXPECT_EQ(text, "{\"_DateTimeLimit\":\"ab\xef\xbf\xbd\"}");
  // The replacement is permanent: reading back gives the three bytes of U+FFFD, not the original
  // byte.
  EXPECT_EQ(json::from_text<Countdown>(text)->_DateTimeLimit, "ab\xef\xbf\xbd");
}
