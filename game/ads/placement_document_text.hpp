#pragma once
// Reading the placement and LTV documents from text that comes from outside (a served value or
// the shipped resource). Nothing throws: a text that is not JSON, is nested past the outside-JSON
// cap, or is not an object of the expected shape gives none, with the reason for the caller.

#include <optional>
#include <string>
#include <string_view>

#include "game/ads/placement_document.hpp"

namespace ads_document {

std::optional<Root> parse_root(std::string_view text, std::string* why = nullptr);
// None unless the text holds an object with an "ltvjson" object.
std::optional<LTVData> parse_ltv(std::string_view text, std::string* why = nullptr);

}  // namespace ads_document
