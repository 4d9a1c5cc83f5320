#pragma once
// JSON that comes from outside the program: level files, device and service profiles, served
// remote documents, stored event parameters. Their nesting is capped before they are parsed, so
// that no later walk over the document (building objects, copying, writing it out again) can run
// out of stack on a file made to be deep.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine::json {

// Far deeper than any document the game reads or writes (levels nest about ten), far shallower
// than the recursion any walk over a document could survive.
inline constexpr int outside_depth_limit = 100;

// Empty when no array or object in `text` sits deeper than `limit`; otherwise the reason, naming
// the byte where the limit is passed. Malformed text is the parser's to report.
std::string nesting_problem(std::string_view text, int limit = outside_depth_limit);

// Parses outside text with the nesting cap and without letting an exception out. False, with the
// reason in `error`, when the text is too deep or is not JSON; `out` is then left as it was.
bool parse_outside(std::string_view text, nlohmann::json& out, std::string& error,
                   int limit = outside_depth_limit);

// The same for readers that only tell a document from none: a discarded value (is_discarded())
// when the text is too deep or is not JSON, as nlohmann's non-throwing parse gives.
nlohmann::json parse_outside(std::string_view text);

// True for a number a float can hold. Outside numbers become floats only through this: a double
// beyond a float's range has no float value, and converting it is undefined.
bool fits_float(const nlohmann::json& value);

}  // namespace engine::json
