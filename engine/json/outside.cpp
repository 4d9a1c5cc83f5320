/*
 * Refuses over-deep text with a linear scan before nlohmann's recursive structures get built, then
 * turns the parser's exceptions into return values. The scan knows only strings and brackets, and
 * leaves any other judgement on the text to the parser.
 */
#include "engine/json/outside.hpp"

#include <cmath>
#include <exception>
#include <limits>

namespace engine::json {

std::string nesting_problem(std::string_view text, int limit) {
  int depth = 0;
  bool in_string = false, escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Brackets inside a string add no depth, and an escaped quote does not end the string.
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit)
        return "nested deeper than " + std::to_string(limit) + " levels at byte " + std::to_string(i);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return {};
}

bool parse_outside(std::string_view text, nlohmann::json& out, std::string& error, int limit) {
  if (std::string problem = nesting_problem(text, limit); !problem.empty()) {
    error = std::move(problem);
    return false;
  }
  try {
    // The assignment runs only once parsing has succeeded, so a throw leaves `out` untouched.
    out = nlohmann::json::parse(text.begin(), text.end());
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

nlohmann::json parse_outside(std::string_view text) {
  nlohmann::json document;
  std::string error;
  return parse_outside(text, document, error) ? document : nlohmann::json(nlohmann::json::value_t::discarded);
}

bool fits_float(const nlohmann::json& value) {
  if (!value.is_number()) return false;
  // Compared as a double, before any narrowing: 1e39 is refused, 1e38 passes.
  const double v = value.get<double>();
  return std::isfinite(v) && std::abs(v) <= std::numeric_limits<float>::max();
}

}  // namespace engine::json
