#pragma once
// Records to and from JSON text.
//
// Reading: unknown keys are ignored, absent keys and keys whose JSON type does not fit keep the
// record's current (default) values, array elements of the wrong type become defaults. Numbers
// out of a field's range, and non-finite numbers, do not fit; a whole number written with a
// decimal point fits an integer field, a fraction does not. Malformed text or a document of
// the wrong kind returns false and leaves the record as it was; the caller logs. Nothing throws.
//
// Writing: compact text, fields in declared order, enums as their integers.

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/codec.hpp"

namespace engine::json {

// Parses with the outside nesting cap and without letting an exception out; `error` (when given)
// gets the reason on failure.
bool parse_document(std::string_view text, detail::Parsed& document, std::string* error);
std::string dump_document(const detail::Built& document);

template <class T>
bool from_text(std::string_view text, T& out, std::string* error = nullptr) {
  detail::Parsed document;
  if (!parse_document(text, document, error)) return false;
  if (!detail::read(document, out)) {
    if (error) *error = std::string("unexpected document type: ") + document.type_name();
    return false;
  }
  return true;
}

// A T read over its defaults, or nullopt.
template <class T>
std::optional<T> from_text(std::string_view text, std::string* error = nullptr) {
  T value{};
  if (!from_text(text, value, error)) return std::nullopt;
  return value;
}

template <class T>
std::string to_text(const T& value) {
  detail::Built document;
  detail::write(document, value);
  return dump_document(document);
}

}  // namespace engine::json
