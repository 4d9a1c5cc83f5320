#pragma once
// Events as text for people and tools. Names and values are printed whole, never cut, but made
// safe: in a table line, control characters, backslashes and bytes that are not UTF-8 are
// written as escapes and a value with spaces, quotes or '=' is quoted; a JSON line escapes as
// JSON does, one object per event.

#include <string>
#include <string_view>

#include "sdk/analytics/stored_event.hpp"

namespace sdk {

// "seq  2026-01-05T09:00:00Z  service  name  param:type=value ..."
std::string event_table_line(const StoredEvent& event);
std::string event_table_heading();
// {"seq":..,"sent_at":"..","service":..,"name":..,"params":[{"name":..,"type":..,"value":..}]}
std::string event_json_line(const StoredEvent& event);

// One word of a table line: escaped, and quoted when it would not read as one word.
std::string table_word(std::string_view text);
// UTC seconds as "YYYY-MM-DDTHH:MM:SSZ".
std::string utc_text(double seconds);

}  // namespace sdk
