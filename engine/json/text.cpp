#include "engine/json/text.hpp"

#include <charconv>
#include <utility>

#include "engine/json/outside.hpp"

namespace engine::json {

namespace detail {

double shortest_double(float value) {
  char digits[32];
  const auto printed = std::to_chars(digits, digits + sizeof digits, value);
  double widened = value;
  std::from_chars(digits, printed.ptr, widened);
  return widened;
}

}  // namespace detail

bool parse_document(std::string_view text, detail::Parsed& document, std::string* error) {
  std::string problem;
  if (parse_outside(text, document, problem)) return true;
  if (error) *error = std::move(problem);
  return false;
}

std::string dump_document(const detail::Built& document) {
  // Strings from outside may hold bytes that are not UTF-8: replace them rather than throw.
  return document.dump(-1, ' ', false, detail::Built::error_handler_t::replace);
}

}  // namespace engine::json
