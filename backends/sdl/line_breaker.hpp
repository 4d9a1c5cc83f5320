#pragma once
// Breaks a text into lines no wider than a limit, at spaces and at explicit newlines. A word
// wider than the limit stays whole on a line of its own rather than being cut mid-word.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

// Width of a run of text in pixels.
using WidthOf = std::function<float(std::string_view)>;

// `max_width` <= 0 breaks at newlines only.
std::vector<std::string> break_lines(std::string_view text, float max_width, const WidthOf& width_of);

}  // namespace engine::sdl
