/*
 * Converts text to an int, bool or double along one path: blanks are trimmed, the rest must
 * convert completely, and whatever fails goes to one shared thrower that quotes the untrimmed
 * text. No default is ever returned, so a caller that wants one must catch the exception.
 */
#include "game/services/remote_text_parsing.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace {

// The view points into the caller's string, so it must not outlive it. Text of blanks alone gives
// an empty view.
std::string_view trimmed(const std::string& text) {
  std::string_view v(text);
  while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
  while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
  return v;
}

[[noreturn]] void refuse(const char* kind, const std::string& text) {
  throw std::invalid_argument(std::string("Input string was not in a correct format: \"") + text +
                              "\" is not " + kind);
}

}  // namespace

int parse_whole_number(const std::string& text) {
  std::string_view v = trimmed(text);
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  int value = 0;
  // from_chars takes no leading plus, hence the strip above, and stops quietly at the first
  // foreign character. Comparing end with the end of the view is what refuses "12a"; the error
  // code refuses 2147483648, one past the range.
  const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
  if (v.empty() || error != std::errc{} || end != v.data() + v.size()) refuse("a whole number", text);
  return value;
}

bool parse_truth_value(const std::string& text) {
  std::string lower(trimmed(text));
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "true") return true;
  if (lower == "false") return false;
  refuse("a truth value", text);
}

double parse_decimal_number(const std::string& text) {
  std::string_view v = trimmed(text);
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
  // from_chars also reads "inf" and "nan", which the finite check turns away.
  if (v.empty() || error != std::errc{} || end != v.data() + v.size() || !std::isfinite(value))
    refuse("a decimal number", text);
  return value;
}
