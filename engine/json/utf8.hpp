#pragma once
// Text from outside (typed commands, served values, profile fields) is checked for UTF-8 where it
// enters: everything the game keeps is then safe to write out as JSON, log or draw.

#include <string>
#include <string_view>

namespace engine::json {

// True when `text` is well-formed UTF-8: no stray continuation bytes, no truncated, overlong or
// surrogate sequences, nothing past U+10FFFF.
bool valid_utf8(std::string_view text);

// `text` with each ill-formed sequence replaced by U+FFFD.
std::string replace_invalid_utf8(std::string_view text);

}  // namespace engine::json
