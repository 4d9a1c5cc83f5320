#pragma once
// How wide the interface font's characters are, so that a run without a font renderer lays
// texts out as the window draws them: best-fit sizes and line breaks come out the same.

#include <string_view>

namespace engine::ui {

// Advance of one character in em (the font's pixel size is one em), regular or bold.
float advance_em(char32_t ch, bool bold);

// Width in em of a run of UTF-8 text on one line.
float run_width_em(std::string_view text, bool bold);

}  // namespace engine::ui
