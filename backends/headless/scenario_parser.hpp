#pragma once
// Parses scenario lines: one command per line, blank-separated arguments, double quotes around
// arguments that hold blanks, '#' comments. Each command's shape is checked here so that a broken
// line stops the run before anything happens.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace automation {

struct Command {
  int line = 0;
  std::string name;               // "wait", "expect", "dump", ...
  std::vector<std::string> args;  // for expect/until: the check words
  std::string text;               // the original line
};

struct ParseResult {
  std::optional<Command> command;  // empty for blank and comment lines
  std::string error;               // non-empty when the line does not parse
};

// Splits a line into words; an unterminated quote is an error.
bool split_words(std::string_view line, std::vector<std::string>& words, std::string& error);

ParseResult parse_line(std::string_view text, int line_number);

// Validates a check (the words after `expect`, or the words of `until` before its timeout).
std::string check_shape_error(const std::vector<std::string>& words);

// Durations such as 90s, 15m, 25h, 2d.
std::optional<long long> parse_duration_seconds(std::string_view text);
std::optional<double> parse_number(std::string_view text);

}  // namespace automation
