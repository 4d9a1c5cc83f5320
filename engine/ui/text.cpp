/*
 * Works out how much room a text needs and which font size suits a box. Measuring goes to one
 * shared measurer when it is installed, and otherwise to an estimate that breaks paragraphs into
 * line widths in em and scales them by the font size. Best fit and natural size both ask through
 * measure, so their results change once a measurer is set.
 */
#include "engine/ui/text.hpp"

#include <algorithm>
#include <vector>

#include "engine/ui/font_widths.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {
namespace {

// The static is built on the first call, so a measurer can be installed even while another file's
// statics are being initialised.
Text::Measurer& installed_measurer() {
  static Text::Measurer measurer;
  return measurer;
}

// Widths (in em) of the lines `paragraph` breaks into when no line may be wider than `limit`
// em, greedily at spaces as the window's line breaker does; a word wider than the limit keeps a
// line of its own.
void break_paragraph(std::string_view paragraph, float limit, bool bold, std::vector<float>& lines) {
  const float space = advance_em(' ', bold);
  float line = 0;
  bool any = false;
  std::size_t start = 0;
  // With <= an empty paragraph still makes one pass, so a blank line counts as a line of width 0.
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    const float word = run_width_em(paragraph.substr(start, end - start), bold);
    const float with_word = any ? line + space + word : word;
    // The first word is taken whatever its width, or a word wider than the limit would push an
    // empty line. With limit 5, words of 3 and 2 and a space of 0.3 need 5.3, so the second starts
    // a new line.
    if (any && limit > 0 && with_word > limit) {
      lines.push_back(line);
      line = word;
    } else {
      line = with_word;
    }
    any = true;
    start = end + 1;
  }
  // The last line is still pending here. Pushing it also means lines is never empty, which the
  // max_element in estimate_text_size relies on.
  lines.push_back(line);
}

}  // namespace

void Text::set_measurer(Measurer measurer) { installed_measurer() = std::move(measurer); }

Vec2 Text::measure(const Text& text, int size, float max_width) {
  if (const auto& m = installed_measurer()) return m(text, size, max_width);
  return estimate_text_size(text, size, max_width);
}

Vec2 estimate_text_size(const Text& text, int size, float max_width) {
  if (text.text.empty() || size <= 0) return {};
  const float em = static_cast<float>(size);
  // Lines are compared in em: a max_width of 200 at size 40 gives a limit of 5.
  const float limit = max_width > 0 ? max_width / em : 0;
  std::vector<float> lines;
  std::string_view rest = text.text;
  while (true) {
    const auto newline = rest.find('\n');
    break_paragraph(rest.substr(0, newline), limit, text.bold, lines);
    if (newline == std::string_view::npos) break;
    rest = rest.substr(newline + 1);
  }
  const float widest = *std::max_element(lines.begin(), lines.end());
  // Two lines at size 20 and spacing 1 are 2 * 24 = 48 high.
  const float line_height = em * 1.2f * text.line_spacing;
  return {widest * em, static_cast<float>(lines.size()) * line_height};
}

int Text::fitted_font_size(Vec2 box) const {
  if (!best_fit) return font_size;
  const int low = std::min(best_fit_min_size, best_fit_max_size);
  const int high = std::max(best_fit_min_size, best_fit_max_size);
  // The 0.01 slack keeps float rounding from rejecting a size that fits exactly.
  auto fits = [&](int size) {
    const Vec2 extent = measure(*this, size, wrap ? box.x : 0);
    return extent.x <= box.x + 0.01f && extent.y <= box.y + 0.01f;
  };
  // The largest fitting size; the smallest allowed one when nothing fits.
  int lo = low, hi = high;
  if (!fits(lo)) return lo;
  // Binary search, which assumes that a size above a failing one fails too. mid rounds up so that
  // lo = mid makes progress: with 10 and 11 left, rounding down would try 10 for ever.
  while (lo < hi) {
    const int mid = lo + (hi - lo + 1) / 2;
    if (fits(mid))
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

Vec2 Text::natural_size() const {
  const Vec2 unbroken = measure(*this, font_size, 0);
  if (!wrap) return unbroken;
  const RectTransform* rt = rect_transform();
  const float width = rt ? rt->size_raw().x : 0;
  // The width stays the unbroken one even when the text wraps, so the result does not shrink to
  // the element's present width; the height alone follows the wrapping.
  if (width <= 0 || unbroken.x <= width) return unbroken;
  return {unbroken.x, measure(*this, font_size, width).y};
}

}  // namespace engine::ui
