/*
 * Cuts text at newlines, then fills each paragraph's lines greedily, measuring the whole line
 * again with each added word.
 */
#include "backends/sdl/line_breaker.hpp"

namespace engine::sdl {
namespace {

void break_paragraph(std::string_view paragraph, float max_width, const WidthOf& width_of,
                     std::vector<std::string>& lines) {
  std::string line;
  std::size_t start = 0;
  bool first = true;
  // The <= lets an empty paragraph still give one empty line and keeps a trailing space.
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    const std::string_view word = paragraph.substr(start, end - start);
    std::string candidate = first ? std::string(word) : line + " " + std::string(word);
    // At 10 pixels a character and a limit of 50, "ab cd ef" keeps "ab cd" (50) and moves "ef"
    // down.
    if (!first && max_width > 0 && width_of(candidate) > max_width) {
      lines.push_back(std::move(line));
      line = std::string(word);
    } else {
      line = std::move(candidate);
    }
    first = false;
    start = end + 1;
  }
  lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> break_lines(std::string_view text, float max_width, const WidthOf& width_of) {
  std::vector<std::string> lines;
  while (true) {
    const auto newline = text.find('\n');
    // Without a newline, substr takes all the rest; text ending in one gives a last empty line.
    break_paragraph(text.substr(0, newline), max_width, width_of, lines);
    if (newline == std::string_view::npos) break;
    text = text.substr(newline + 1);
  }
  return lines;
}

}  // namespace engine::sdl
