#include "game/ads/placement_document_text.hpp"

#include <fmt/format.h>

#include "engine/json/text.hpp"

namespace ads_document {

// Counts brackets outside strings; malformed text is left for the parser to report.
std::string nesting_problem(std::string_view text, int cap) {
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        in_string = false;
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > cap) return fmt::format("nested deeper than {} at byte {}", cap, i);
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return {};
}

namespace {

template <class T>
std::optional<T> parse_capped(std::string_view text, std::string* why) {
  if (std::string deep = nesting_problem(text); !deep.empty()) {
    if (why) *why = std::move(deep);
    return std::nullopt;
  }
  return engine::json::from_text<T>(text, why);
}

}  // namespace

std::optional<Root> parse_root(std::string_view text, std::string* why) { return parse_capped<Root>(text, why); }

std::optional<LTVData> parse_ltv(std::string_view text, std::string* why) {
  // The record itself must be there: an empty object is no document, not five zero thresholds.
  if (std::string deep = nesting_problem(text); !deep.empty()) {
    if (why) *why = std::move(deep);
    return std::nullopt;
  }
  engine::json::detail::Parsed parsed;
  if (!engine::json::parse_document(text, parsed, why)) return std::nullopt;
  const auto record = parsed.is_object() ? parsed.find("ltvjson") : parsed.end();
  if (!parsed.is_object() || record == parsed.end() || !record->is_object()) {
    if (why) *why = "no ltvjson record";
    return std::nullopt;
  }
  LTVData data;
  engine::json::detail::read(*record, data);
  return data;
}

}  // namespace ads_document
