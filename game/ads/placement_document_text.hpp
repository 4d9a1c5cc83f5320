#pragma once
// Reading the placement and LTV documents from text that comes from outside (a served value or
// the shipped resource). Nothing throws: a text that is not JSON, is nested past the cap, or is
// not an object of the expected shape gives none, with the reason for the caller's log line.

#include <optional>
#include <string>
#include <string_view>

#include "game/ads/placement_document.hpp"

namespace ads_document {

// Far deeper than either document needs (three levels), far shallower than any walk over a
// parsed document could recurse without running out of stack.
inline constexpr int nesting_cap = 64;

std::optional<Root> parse_root(std::string_view text, std::string* why = nullptr);
// None unless the text holds an object with an "ltvjson" object.
std::optional<LTVData> parse_ltv(std::string_view text, std::string* why = nullptr);

// Empty when no array or object in `text` opens deeper than `cap`; else the reason.
std::string nesting_problem(std::string_view text, int cap = nesting_cap);

}  // namespace ads_document
