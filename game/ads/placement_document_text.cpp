#include "game/ads/placement_document_text.hpp"

#include "engine/json/outside.hpp"
#include "engine/json/text.hpp"

namespace ads_document {

namespace {

// Parsed within the nesting cap, or none with the reason.
std::optional<nlohmann::json> parse_capped(std::string_view text, std::string* why) {
  nlohmann::json parsed;
  std::string error;
  if (engine::json::parse_outside(text, parsed, error)) return parsed;
  if (why) *why = std::move(error);
  return std::nullopt;
}

}  // namespace

std::optional<Root> parse_root(std::string_view text, std::string* why) {
  const auto parsed = parse_capped(text, why);
  if (!parsed) return std::nullopt;
  Root root;
  if (!engine::json::detail::read(*parsed, root)) {
    if (why) *why = std::string("not a placement document: ") + parsed->type_name();
    return std::nullopt;
  }
  return root;
}

std::optional<LTVData> parse_ltv(std::string_view text, std::string* why) {
  const auto parsed = parse_capped(text, why);
  if (!parsed) return std::nullopt;
  // The record itself must be there: an empty object is no document, not five zero thresholds.
  const auto record = parsed->is_object() ? parsed->find("ltvjson") : parsed->end();
  if (!parsed->is_object() || record == parsed->end() || !record->is_object()) {
    if (why) *why = "no ltvjson record";
    return std::nullopt;
  }
  LTVData data;
  engine::json::detail::read(*record, data);
  return data;
}

}  // namespace ads_document
