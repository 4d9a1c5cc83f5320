/*
 * Turns one line of script text into a checked Command, an error message, or neither for a blank
 * or comment line. The line is split into words, the first word picks a branch that tests the
 * count and form of the rest, and the helpers report trouble as a message, with an empty string
 * meaning all is well. Command handlers index their arguments and dereference parse_number without
 * testing again, so loosening a rule here means changing the handler too. Nothing is executed and
 * no state is kept between lines.
 */
#include "backends/headless/scenario_parser.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "engine/device/wall_clock.hpp"
#include "engine/json/utf8.hpp"

namespace automation {

// A quote opens a quoted word only at the start of a word; elsewhere it is an ordinary character,
// so `a="x y"` gives `a="x` and `y"`. There is no escape for a quote inside quotes. A pair of
// quotes with nothing between them gives an empty word, and text right after a closing quote
// starts a new word. Words are appended to `words`, and those read before an error stay there.
bool split_words(std::string_view line, std::vector<std::string>& words, std::string& error) {
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        }
        word += line[i++];
      }
      if (!closed) {
        error = "unterminated quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return true;
}

// The whole text must be one finite number: "5x" leaves characters over and is refused, and so are
// "inf" and "nan", which from_chars itself would accept.
std::optional<double> parse_number(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // from_chars does not take a leading plus, so one is dropped. A lone "+" then leaves nothing to
  // read and fails.
  if (text.front() == '+') text.remove_prefix(1);
  double v = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Whole numbers with exactly one unit letter: "90s" is 90 and "25h" is 25 * 3600 = 90000. Mixed
// forms such as "1h30m" fail because the digits must reach right up to the last character.
std::optional<long long> parse_duration_seconds(std::string_view text) {
  if (text.size() < 2) return std::nullopt;
  const char unit = text.back();
  const std::map<char, long long> units{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
  auto it = units.find(unit);
  if (it == units.end()) return std::nullopt;
  long long v = 0;
  std::string_view digits = text.substr(0, text.size() - 1);
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (ec != std::errc() || ptr != digits.data() + digits.size() || v < 0) return std::nullopt;
  // Ten thousand years is more than any test needs, and keeps the clock's arithmetic in range.
  constexpr long long longest = 10000LL * 366 * 86400;
  // Dividing the limit instead of multiplying the value means the test itself cannot overflow. For
  // days the largest value accepted is 3660000.
  if (v > longest / it->second) return std::nullopt;
  return v * it->second;
}

namespace {

bool is_number(const std::string& s) { return parse_number(s).has_value(); }
bool is_bool(const std::string& s) { return s == "true" || s == "false"; }
// Bounds that keep every number a command takes convertible to the type it ends up in.
constexpr double kLongestSeconds = 1e6;  // more than eleven days of frames
constexpr double kFarthest = 1e9;        // screen and world coordinates, wheel steps

// Both ends are included, and text that is not a number is out of every range.
bool in_range(const std::string& s, double lo, double hi) {
  auto v = parse_number(s);
  return v && *v >= lo && *v <= hi;
}
// Judges the value and not the spelling, so "5.0" and "1e3" count as ints. The limits matter
// because handlers cast the double to int, which is undefined outside that range.
bool is_int(const std::string& s) {
  auto v = parse_number(s);
  return v && std::floor(*v) == *v && *v >= std::numeric_limits<int>::min() &&
         *v <= std::numeric_limits<int>::max();
}
bool is_seconds(const std::string& s) { return in_range(s, 0, kLongestSeconds); }
bool is_coordinate(const std::string& s) { return in_range(s, -kFarthest, kFarthest); }

// Gives the complaint about the argument count, or an empty string when the count fits. Callers
// test `e.empty()` before they touch an argument, so this has to run first. With limits 2 and 2
// and one argument for tap it reads "tap takes 2 arguments, got 1".
std::string want(std::size_t n_min, std::size_t n_max, std::size_t got, const std::string& what) {
  if (got < n_min || got > n_max)
    return what + " takes " +
           (n_min == n_max ? std::to_string(n_min) : std::to_string(n_min) + " to " + std::to_string(n_max)) +
           " argument" + (n_max == 1 ? "" : "s") + ", got " + std::to_string(got);
  return {};
}

// ads NETWORK fill on|off | fail-show on|off | latency SECONDS | revenue FORMAT VALUE
std::string ads_setting_error(const std::vector<std::string>& a) {
  // The network name in `a[0]` is not checked here, nor is the FORMAT of a revenue setting; only
  // the setting's own words and numbers are.
  const std::string usage =
      "ads takes NETWORK fill on|off, fail-show on|off, latency SECONDS or revenue FORMAT VALUE";
  if (a.size() < 3) return usage;
  const std::string& what = a[1];
  if ((what == "fill" || what == "fail-show") && a.size() == 3)
    return a[2] == "on" || a[2] == "off" ? "" : usage;
  if (what == "latency" && a.size() == 3) return is_seconds(a[2]) ? "" : "ads latency takes SECONDS";
  // Revenue per impression in US dollars; a thousand dollars is far past any real one.
  if (what == "revenue" && a.size() == 4) return in_range(a[3], 0, 1000) ? "" : "ads revenue takes FORMAT DOLLARS";
  return usage;
}

// Built once, before any line is parsed. Matching is exact, so "A" is a key and "a" is not.
const std::set<std::string> kKeys = [] {
  std::set<std::string> keys{"Escape", "Return", "Space"};
  for (char c = 'A'; c <= 'Z'; ++c) keys.insert(std::string(1, c));
  for (char c = '0'; c <= '9'; ++c) keys.insert(std::string(1, c));
  for (int f = 1; f <= 12; ++f) {
    // Appended rather than "F" + ...: that form trips a false overlap warning in optimised builds.
    std::string key = "F";
    key += std::to_string(f);
    keys.insert(std::move(key));
  }
  return keys;
}();

}  // namespace

// The simulated networks: how each behaves, and what the player and a test aid do to their banners.
std::string ads_shape_error(const std::vector<std::string>& a) {
  static const std::set<std::string> taps{"banner tap", "banner expand", "banner collapse", "mrec tap", "native tap"};
  static const std::set<std::string> kinds{"banner", "adaptive", "collapsible", "mrec"};
  // The two-word taps have no network in front, so they are matched as a joined pair before the
  // forms that start with NETWORK. Anything of three or more words that is not show or hide is
  // left to ads_setting_error.
  if (a.size() == 2 && taps.count(a[0] + " " + a[1])) return "";
  if (a.size() == 3 && (a[1] == "show" || a[1] == "hide"))
    return kinds.count(a[2]) ? "" : "ads NETWORK show|hide takes banner|adaptive|collapsible|mrec";
  if (a.size() >= 3) return ads_setting_error(a);
  return "ads takes NETWORK fill|fail-show on|off, NETWORK latency SECONDS, NETWORK revenue FORMAT VALUE, "
         "NETWORK show|hide banner|adaptive|collapsible|mrec, banner tap|expand|collapse, mrec tap or native tap";
}

// Serves both `expect` and `until`. The check's kind is `w[0]` and `n` counts only the words after
// it, so a test for `n` of 2 is what allows a check to read `w[1]` and `w[2]`. An empty result
// means the shape is right.
std::string check_shape_error(const std::vector<std::string>& w) {
  if (w.empty()) return "a check needs a kind";
  const std::string& kind = w[0];
  const std::size_t n = w.size() - 1;
  if (kind == "pref") {
    // The value's form is left open because the type to compare it with is known only once the
    // stored entry has been read.
    if (n != 2) return "expect pref takes KEY VALUE or KEY absent";
    return {};
  }
  if (kind == "active" || kind == "pressable") {
    if (n != 2) return "expect " + kind + " takes PATH true|false";
    if (!is_bool(w[2])) return "expect " + kind + ": '" + w[2] + "' is not true or false";
    return {};
  }
  if (kind == "text") return n == 2 ? "" : "expect text takes PATH TEXT";
  if (kind == "fill") {
    if (n != 2 && n != 3) return "expect fill takes PATH VALUE [TOLERANCE]";
    if (!is_number(w[2]) || (n == 3 && !is_number(w[3])))
      return "expect fill: VALUE and TOLERANCE are numbers";
    return {};
  }
  if (kind == "children") {
    if (n != 2 || !is_int(w[2])) return "expect children takes PATH N";
    return {};
  }
  if (kind == "log" || kind == "no-log") return n == 1 ? "" : "expect " + kind + " takes TEXT";
  if (kind == "event") {
    if (n < 1) return "expect event takes NAME [PARAM=VALUE ...]";
    // Starts at 2 because `w[1]` is the event's name. An equals sign anywhere in the word is
    // enough, so a parameter may be given an empty value.
    for (std::size_t i = 2; i < w.size(); ++i)
      if (w[i].find('=') == std::string::npos) return "expect event: '" + w[i] + "' is not PARAM=VALUE";
    return {};
  }
  if (kind == "no-event") return n == 1 ? "" : "expect no-event takes NAME";
  if (kind == "state" || kind == "mode") return n == 1 ? "" : "expect " + kind + " takes NAME";
  if (kind == "ad")
    return n == 1 && (w[1] == "showing" || w[1] == "none") ? "" : "expect ad takes showing|none";
  return "unknown check '" + kind + "'";
}

// A caller must look at `error` first: a result with neither error nor command is a blank or
// comment line, not a failure.
ParseResult parse_line(std::string_view text, int line_number) {
  ParseResult result;
  // Words end up in the store, the device's document and JSON dumps, which all need valid text.
  if (!engine::json::valid_utf8(text)) {
    result.error = "the line is not valid UTF-8 text";
    return result;
  }
  std::vector<std::string> w;
  std::string error;
  if (!split_words(text, w, error)) {
    result.error = error;
    return result;
  }
  // Only a '#' that begins the first word makes a comment; later in the line it is part of an
  // argument.
  if (w.empty() || w[0].starts_with("#")) return result;

  Command c;
  c.line = line_number;
  c.name = w[0];
  c.args.assign(w.begin() + 1, w.end());
  c.text = std::string(text);
  // `a` and `name` refer into `c`, so `c` must stay in place until every test below is done.
  const auto& a = c.args;
  const std::size_t n = a.size();
  const std::string& name = c.name;
  std::string e;

  if (name == "wait") {
    e = want(1, 1, n, name);
    if (e.empty() && !is_seconds(a[0])) e = "wait takes seconds (up to a million)";
  } else if (name == "frames") {
    e = want(1, 1, n, name);
    if (e.empty() && (!is_int(a[0]) || *parse_number(a[0]) < 0)) e = "frames takes a whole number";
  } else if (name == "until") {
    // Two words are the least that leave a check once the timeout is taken off. `until pref coins
    // 5 10` checks `pref coins 5` with a timeout of 10 seconds.
    if (n < 2) {
      e = "until takes CHECK... TIMEOUT";
    } else if (!is_seconds(a.back())) {
      e = "until: the last argument must be a timeout in seconds (up to a million)";
    } else {
      e = check_shape_error(std::vector<std::string>(a.begin(), a.end() - 1));
    }
  } else if (name == "tap") {
    e = want(2, 2, n, name);
    if (e.empty() && (!is_coordinate(a[0]) || !is_coordinate(a[1]))) e = "tap takes X Y";
  } else if (name == "tap-item" || name == "find-item") {
    e = want(1, 2, n, name);
    // The search counts matches from 1, so an N of 0 could never be reached. Without N the handler
    // takes the first match.
    if (e.empty() && n == 2 && (!is_int(a[1]) || *parse_number(a[1]) < 1))
      e = name + ": N is a whole number from 1";
  } else if (name == "press") {
    e = want(1, 1, n, name);
  } else if (name == "drag") {
    e = want(5, 5, n, name);
    // The loop ends at the first message, which also keeps it from running when the count was
    // wrong. The first four arguments are coordinates and the fifth is a time.
    for (std::size_t i = 0; e.empty() && i < n; ++i)
      if (i < 4 ? !is_coordinate(a[i]) : !is_seconds(a[i])) e = "drag takes X1 Y1 X2 Y2 S";
  } else if (name == "pinch") {
    e = want(2, 2, n, name);
    // The lower bound keeps the factor above zero, so neither a zero nor a negative scale gets
    // through.
    if (e.empty() && (!in_range(a[0], 1e-6, 1e6) || !is_seconds(a[1]))) e = "pinch takes FACTOR S";
  } else if (name == "wheel") {
    e = want(1, 1, n, name);
    if (e.empty() && !is_coordinate(a[0])) e = "wheel takes DELTA";
  } else if (name == "key") {
    e = want(1, 1, n, name);
    if (e.empty() && !kKeys.count(a[0])) e = "unknown key '" + a[0] + "'";
  } else if (name == "focus") {
    e = want(1, 1, n, name);
    if (e.empty() && a[0] != "lost" && a[0] != "gained") e = "focus takes lost|gained";
  } else if (name == "look-at") {
    e = want(2, 2, n, name);
    if (e.empty() && (!is_coordinate(a[0]) || !is_coordinate(a[1]))) e = "look-at takes X Y";
  } else if (name == "net") {
    e = want(1, 1, n, name);
    if (e.empty() && a[0] != "on" && a[0] != "off") e = "net takes on|off";
  } else if (name == "clock") {
    // The two forms differ in length, so each flag tests `n` before it indexes. The plus is cut
    // off before the duration is read, because parse_duration_seconds refuses a sign: "+25h" is
    // passed on as "25h".
    const bool plus = n == 1 && a[0].size() > 1 && a[0][0] == '+' && parse_duration_seconds(a[0].substr(1));
    const bool set = n == 2 && a[0] == "set" && engine::parse_date_time(a[1]).has_value();
    if (!plus && !set) e = "clock takes +DURATION (90s, 15m, 25h, 2d) or set YYYY-MM-DDTHH:MM:SS";
  } else if (name == "memory") {
    e = want(1, 1, n, name);
    if (e.empty() && !in_range(a[0], 0, std::numeric_limits<int>::max())) e = "memory takes MB";
  } else if (name == "battery") {
    e = want(2, 2, n, name);
    if (e.empty() && (!in_range(a[0], 0, 100) || (a[1] != "charging" && a[1] != "discharging")))
      e = "battery takes PERCENT charging|discharging";
  } else if (name == "remote") {
    e = want(3, 3, n, name);
    if (e.empty() && a[0] != "firebase" && a[0] != "bytebrew") e = "remote takes firebase|bytebrew KEY VALUE";
  } else if (name == "ads") {
    e = ads_shape_error(a);
  } else if (name == "ad") {
    e = want(1, 1, n, name);
    if (e.empty() && a[0] != "finish" && a[0] != "close" && a[0] != "click") e = "ad takes finish|close|click";
  } else if (name == "set-pref") {
    e = want(2, 3, n, name);
    if (e.empty() && n == 3 && a[2] != "int" && a[2] != "float" && a[2] != "text")
      e = "set-pref: the type is int, float or text";
    // Without a type the value is an int, so `set-pref volume 0.5` is refused while `set-pref
    // volume 0.5 float` is accepted. Testing `n == 2` first keeps `a[2]` from being read when it
    // is not there. Text needs no test of its value.
    if (e.empty() && (n == 2 || a[2] == "int") && !is_int(a[1])) e = "set-pref: '" + a[1] + "' is not an int";
    // The range is that of float, since the handler narrows the double to one.
    if (e.empty() && n == 3 && a[2] == "float" &&
        !in_range(a[1], -std::numeric_limits<float>::max(), std::numeric_limits<float>::max()))
      e = "set-pref: '" + a[1] + "' is not a float";
  } else if (name == "delete-pref") {
    e = want(1, 1, n, name);
  } else if (name == "restart" || name == "crash" || name == "mark") {
    e = want(0, 0, n, name);
  } else if (name == "expect") {
    // The arguments already begin with the check's kind, just as check_shape_error expects.
    e = check_shape_error(a);
  } else if (name == "dump") {
    if (n < 1) {
      e = "dump takes prefs|events|log|tree [PATH]|camera|ads|notifications";
    } else if (a[0] == "tree") {
      // Of the dumps only tree takes a further argument, the optional path.
      e = want(1, 2, n, "dump tree");
    } else if (a[0] == "prefs" || a[0] == "events" || a[0] == "log" || a[0] == "camera" || a[0] == "ads" ||
               a[0] == "notifications") {
      e = want(1, 1, n, "dump " + a[0]);
    } else {
      e = "unknown dump '" + a[0] + "'";
    }
  } else if (name == "screenshot") {
    e = want(1, 1, n, name);
  } else if (name == "consent") {
    e = want(1, 2, n, name);
    // Each flag includes its own count, so `consent answer` with no reply matches neither and gets
    // the usage message rather than reading past the end.
    const bool region = n == 1 && (a[0] == "required" || a[0] == "not-required");
    const bool answer = n == 2 && a[0] == "answer" && (a[1] == "accept" || a[1] == "decline" || a[1] == "never");
    if (e.empty() && !region && !answer) e = "consent takes required|not-required or answer accept|decline|never";
  } else if (name == "update") {
    e = want(1, 1, n, name);
    if (e.empty() && a[0] != "available" && a[0] != "none") e = "update takes available|none";
  } else if (name == "review") {
    e = want(2, 2, n, name);
    if (e.empty() && (a[0] != "answer" || (a[1] != "ok" && a[1] != "fail" && a[1] != "never")))
      e = "review takes answer ok|fail|never";
  } else {
    e = "unknown command '" + name + "'";
  }
  if (!e.empty()) {
    result.error = e;
    return result;
  }
  // Moving `c` leaves `a` and `name` referring to emptied strings, so this must come after their
  // last use.
  result.command = std::move(c);
  return result;
}

}  // namespace automation
