/*
 * Reads one served JSON value as a whole number, a decimal number or a truth value. A value
 * already of the asked kind is returned directly; otherwise its trimmed, lower-cased text is
 * parsed. Empty text gives zero or false, and text that does not fit ends in refuse(), which
 * throws.
 */
#include "sdk/remote_config/remote_value_conversion.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "sdk/core/service_profile.hpp"

namespace sdk {

namespace {

// Turns "  Yes " into "yes". The character functions need unsigned values, since a negative char
// is undefined behaviour for them. In the second erase, base() points just past the last character
// that is not a space.
std::string trimmed_lower(const nlohmann::json& value) {
  std::string text = remote_text(value);
  auto not_space = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), not_space));
  text.erase(std::find_if(text.rbegin(), text.rend(), not_space).base(), text.end());
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

[[noreturn]] void refuse(const nlohmann::json& value, const char* kind) {
  throw std::invalid_argument("The remote value \"" + remote_text(value) + "\" is not " + kind);
}

}  // namespace

long long value_as_long(const nlohmann::json& value) {
  if (value.is_number_integer()) return value.get<long long>();
  // Refused here, before the text is parsed, so true does not pass for 1.
  if (value.is_boolean()) refuse(value, "a whole number");
  const std::string text = trimmed_lower(value);
  if (text.empty()) return 0;
  long long parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text has to be used up: "12abc" and "2.5" both stop after the first digits and are
  // refused.
  if (error != std::errc{} || end != text.data() + text.size()) refuse(value, "a whole number");
  return parsed;
}

double value_as_double(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_boolean()) refuse(value, "a decimal number");
  const std::string text = trimmed_lower(value);
  if (text.empty()) return 0;
  double parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // from_chars also accepts "inf" and "nan", so the finite check is what keeps them out.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(parsed))
    refuse(value, "a decimal number");
  return parsed;
}

bool value_as_bool(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  const std::string text = trimmed_lower(value);
  if (text == "true" || text == "1" || text == "yes" || text == "y" || text == "on") return true;
  if (text.empty() || text == "false" || text == "0" || text == "no" || text == "n" || text == "off")
    return false;
  // Other text, such as "2", is refused, not taken as true.
  refuse(value, "a truth value");
}

}  // namespace sdk
