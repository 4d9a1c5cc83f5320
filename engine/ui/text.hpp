#pragma once
// A run of text drawn in its element's rectangle. Font sizes are in canvas units.
//
// Measuring needs a font, which only the renderer has: it installs a measurer; until then a
// simple estimate (fixed advance per character) keeps layout and best fit working headless.

#include <functional>
#include <string>

#include "engine/ui/alignment.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

// What happens to lines below the bottom of the box.
enum class VerticalOverflow { Overflow, Truncate };

class Text : public Graphic {
 public:
  std::string text;
  int font_size = 36;
  Alignment alignment = Alignment::UpperLeft;
  // Lines break at spaces to fit the box's width; otherwise they run on past its edges.
  bool wrap = true;
  VerticalOverflow vertical_overflow = VerticalOverflow::Overflow;
  bool bold = false;
  // Best fit shrinks (or grows) the size, within these bounds, to the largest that fits the box.
  bool best_fit = false;
  int best_fit_min_size = 10;
  int best_fit_max_size = 40;
  float line_spacing = 1;

  // Extent of `text` at `size` broken to lines no wider than `max_width` (0 = no limit).
  using Measurer = std::function<Vec2(const Text& text, int size, float max_width)>;
  static void set_measurer(Measurer measurer);
  static Vec2 measure(const Text& text, int size, float max_width);

  // The size to draw at in a box of `box` canvas units.
  int fitted_font_size(Vec2 box) const;
  // Unbroken width, and the height when broken at the element's current width.
  Vec2 natural_size() const override;
  bool has_natural_size() const override { return true; }
};

// The estimate used without a font: each character advances as far as it does in the interface
// font (font_widths.hpp), lines are 1.2 em apart, and lines break at spaces.
Vec2 estimate_text_size(const Text& text, int size, float max_width);

}  // namespace engine::ui
